#pragma once

#include "foundation/NoTouchLayer.h"

/// The title screen, which lies over the hidden lobby on the scene root. A tap, or a log-in that the Java part
/// reports, fades it into the lobby and starts the daily reward and the offers; then it removes itself.
class CLoginLayer : public CNoTouchLayer {
public:
    static CLoginLayer* create();

    bool init() override;
    void touchEvent() override;
    void enterToMenuUI();

    bool m_bReLogin = false;  // opened by logging out: the lobby has been entered before

private:
    void initLoginUI();
    void initTxLoginUI();

    void callFuncMenuUI();
    void initLoginReward();
    void showLoginReward();

    engine::Weak<engine::Sprite> m_pLogo;
    engine::Weak<engine::Sprite> m_pStartBtn;
    engine::Weak<engine::Label> m_pNoticeLabel;
    engine::Weak<engine::Label> m_pLoadLabel;
    engine::Weak<engine::Menu> m_pMenu;
    bool m_bLeaving = false;
};
