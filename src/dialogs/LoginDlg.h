#pragma once

#include <array>

#include "foundation/NoTouchLayer.h"

class CRewardItem;

/// The seven-day login reward: it lights today's card and pays it on confirmation. The title screen creates it when
/// the reward is due; it removes itself.
class CLoginDlg : public CNoTouchLayer {
public:
    static CLoginDlg* create();

    bool init() override;
    void refreshDlg();

private:
    void menuCallback();

    std::array<engine::Weak<CRewardItem>, 7> m_cards;
};
