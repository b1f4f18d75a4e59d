#pragma once

#include "engine/Placed.h"
#include "foundation/NoTouchLayer.h"

class CUIButton;

/// The side menu with the settings and the ways out, which slides in from the right in the lobby and in a room.
/// The scene creates it with the play layer and keeps it, hidden, for the whole run.
class CPauseLayer : public CNoTouchLayer {
public:
    static CPauseLayer* create();

    bool init() override;
    void show(bool show);

private:
    enum ButtonTag : int {
        kNoButton = -1,
        kContinue = 2,
        kBuyCoins = 3,
        kSound = 5,
        kLeave = 6,
        kReissueOrders = 7,
        kService = 9,
        kMoreGames = 10,
        kLogOut = 12,
    };

    void addButtons();
    engine::Placed<CUIButton> createButton(const char* name, ButtonTag tag, float scale);
    void menuCallBack(engine::Node* sender);
    void toggleSound(CUIButton& button);
    void leave();
    void logOut();
    void callFuncShow();

    engine::Weak<engine::ColorLayer> m_pPanel;
    engine::Weak<engine::Menu> m_pMenu;
    int m_nLastTag = kNoButton;
};
