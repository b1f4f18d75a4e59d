#pragma once

#include <array>
#include <deque>
#include <string>

#include "activities/ActivityPanel.h"
#include "foundation/HeldGrants.h"

enum enBoardDlgId : int;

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
    /// Every prize that has been drawn and not handed over yet is paid now, in the order they were drawn; a prize
    /// that goes to the player's phone asks for the number.
    void closeInputBox();

    // The server's answer to a spin.
    void serverRandCorona();
    void localRandCorona();
    /// Ends a spin that brought no prize, or one refused before it was asked: the wheel stops and its buttons work
    /// again.
    void cancelSpin();

    // The prompts' confirm buttons.
    void getCoronaPrize();
    void CheckPhoneNum();

    /// The prompt of a prize for the phone is owed until the player closes it: a board or a lesson that takes its
    /// place puts it off until the screen is free again, and the save keeps it for the next run.
    void owePhonePrompt();
    /// Its board was closed by one of its buttons.
    void phonePromptSeen();

    int m_nPrizeIndex = 1;  // 1 to 12, the prize the wheel lands on

private:
    enum class Spin { kIdle, kRefused, kWaiting, kLanding, kAnnounced };

    /// A prize that an answer drew, which the save file keeps until it is handed over.
    struct DrawnPrize {
        int index;   // 1 to 12
        int ticket;  // of the prize on the list of what is held, which is what is paid
    };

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
    void refuseSpin(enBoardDlgId prompt);
    /// Keeps a prize that an answer drew, and shows it when no other is on show.
    void takeDrawnPrize(int prize);
    /// Lands on the first prize that waits to be shown.
    void setCoronaAngular(int prize);
    void callFuncCorona();
    /// Hands over the prize drawn first. One that is sent to the player's phone number leaves the number to ask.
    void payFirstDrawn();
    /// Pays every prize still drawn, and asks for the phone number when one of them needs it.
    void settleDrawn();
    void askForPhone();
    void showPhonePrompt();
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
    int m_nLastDrawn = 1;     // where the wheel's own draw starts
    // Drawn and not handed over, in the order that the answers came; the first is on show while the wheel lands.
    std::deque<DrawnPrize> m_vecDrawn;
    bool m_bPhoneOwed = false;  // a prize went to the phone, whose number is still to be asked for
    int m_nPhonePrompt = 0;     // the ticket of the owed phone prompt in the save; 0 when none is owed
};
