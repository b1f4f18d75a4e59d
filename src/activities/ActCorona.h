#pragma once

#include <array>
#include <string>

#include "activities/ActivityPanel.h"

/// The prize wheel: a spin costs coupons, the server draws the prize, the wheel turns to it and a prompt hands it
/// over. The lobby keeps the one instance on the scene's root.
class ActCorona : public ActivityPanel {
public:
    static ActCorona* create();

    /// The player's phone money, in words.
    static std::string phoneMoneyText();
    /// The wheel and the exchange list ignore their buttons under the profile editor.
    static bool isEditorInTheWay();

    void createActCorona();
    /// A prize that has been drawn and not handed over yet is paid now.
    void closeInputBox();

    // The server's answer to a spin.
    void serverRandCorona();
    void localRandCorona();
    /// Ends a spin that brought no prize: the wheel stops and its buttons work again.
    void cancelSpin();

    // The prompts' confirm buttons.
    void getCoronaPrize();
    void CheckPhoneNum();

    int m_nPrizeIndex = 1;  // 1 to 12, the prize the wheel lands on

private:
    enum class Spin { kIdle, kWaiting, kLanding, kAnnounced };

    // CoronaLayout.cpp
    static int setNewCoronaAngle(int prize);
    void buildCase();
    void addWheel();
    void createCoronaPrize();
    void addRules();
    void addPrizeList();
    void updateCorona();

    // ActCorona.cpp
    void startSpin();
    void setCoronaAngular(int prize);
    void callFuncCorona();
    /// False for a prize that is sent to the player's phone number instead.
    bool payPrize();
    void endSpin();
    void setLightSpeed(float factor);
    void openExchange();

    engine::Weak<engine::Node> m_pCaseLeft;  // the wheel, its lights and texts, and the prize list
    engine::Weak<engine::Node> m_pWheel;
    std::array<engine::Weak<engine::Node>, 2> m_pLights;
    engine::Weak<engine::Node> m_pSpinBtn;
    engine::Weak<engine::Label> m_pSpinsLabel;
    engine::Weak<engine::Label> m_pCouponLabel;
    engine::Weak<engine::Label> m_pMoneyLabel;  // only with an exchange list

    Spin m_spin = Spin::kIdle;
    int m_nCurSector = 0;     // under the needle while the wheel rests
    int m_nTargetSector = 0;  // where the running spin ends
    int m_nTotalAngle = 0;    // degrees turned forward since the wheel opened
    int m_nHeldPrize = 0;     // the ticket of the prize on show in the save file
};
