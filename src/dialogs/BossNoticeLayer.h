#pragma once

#include "foundation/NoTouchLayer.h"

/// A modal help picture that waits for its OK button; it introduces the double gun. The player's cannon hangs it on
/// the scene's root; it removes itself.
class BossNoticeLayer : public CNoTouchLayer {
public:
    enum enHelpType : int { kDoubleGunHelp = 5 };

    static BossNoticeLayer* create();

    bool init() override;
    void show(bool shown, enHelpType type);

private:
    void menuCallBack();

    enHelpType m_nHelpType = kDoubleGunHelp;
    engine::Weak<engine::Node> m_pDoubleGunPanel;
    engine::Weak<engine::Node> m_pOkButton;
};
