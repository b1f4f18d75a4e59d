/*
 * Checks which purchase offer a login brings up and how the lobby's buttons react to the network
 * and to a countdown. The tests change the player's data, the configuration or the edition, then
 * call the lobby singleton or tap, and read back the resulting flags and dialogs. lobby()
 * dereferences its pointer unchecked, so launch() or enterLobby() has to come first.
 */
#include "foundation/Config.h"
#include "foundation/Edition.h"
#include "foundation/GameText.h"
#include "foundation/Global.h"
#include "foundation/UIButton.h"
#include "lobby/ClassicalMode.h"
#include "lobby/Offers.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

ClassicalMode& lobby() {
    return *ClassicalMode::getSingletonPtr();
}

}  // namespace

using Offers = GameTest;

TEST_F(Offers, ComeInTheOrderMonthCardFirstPackDailyPack) {
    launch();
    edition.select("moRes");
    player().m_strSwitchXSLB = "1";
    EXPECT_EQ(loginOffer(), kDlgFirstTopUpOffer) << "a beginner is not offered the month card";
    player().level = 1;
    EXPECT_EQ(loginOffer(), kDlgMonthCardOffer);
    edition.select("teResEn");
    EXPECT_EQ(loginOffer(), kDlgFirstTopUpOffer);
    player().m_bFirstPackOpen = true;
    EXPECT_EQ(loginOffer(), kDlgZbPackOffer);
    player().nZBPackDayNum[0] = 1;
    EXPECT_EQ(loginOffer(), std::nullopt);
}

TEST_F(Offers, AMonthCardPaysOnItsLastDayEvenWithOffersOff) {
    enterLobby();
    goOnline();
    gameConfig().isDialogLimit = true;

    lobby().YkPackOffTime("2026-03-09 23:59:59");
    // The call answers true for the expired card as well, so only the dialog and nYkPackEndTime
    // tell whether the card paid.
    EXPECT_TRUE(lobby().isLoginPopPackage(true));
    EXPECT_EQ(CGlobal::screen(kTagBoardDlg), nullptr);
    EXPECT_EQ(player().nYkPackEndTime, 0);

    lobby().YkPackOffTime("2026-03-10 23:59:59");
    EXPECT_TRUE(lobby().isLoginPopPackage(true));
    EXPECT_NE(CGlobal::screen(kTagBoardDlg), nullptr);
    EXPECT_EQ(player().nYkPackEndTime, 20260310);
}

TEST_F(Offers, OnceFlagsBeyondTheEighthAreIgnoredAndMissingOnesKept) {
    launch();
    CDataMgr& data = CDataMgr::instance();
    data.m_strOnceTag = "1,2,3,4,5,6,7,8,9,10";
    lobby().OnceTagOffKey();
    data.m_strOnceTag = "0,0";
    lobby().OnceTagOffKey();
    // Ten entries fill just eight flags; the second string has two entries and overwrites only
    // those, so 3 to 8 stay.
    EXPECT_THAT(data.m_nOnceFlag, testing::ElementsAre(0, 0, 3, 4, 5, 6, 7, 8));
}

TEST_F(Offers, OnlineButtonsOnlyApologiseWhileOffline) {
    enterLobby();
    tap("portraitDialog.png");
    EXPECT_EQ(messageBoxText(), gameText(kTextNoNetwork));
    EXPECT_EQ(CGlobal::screen(kTagProfileEditor), nullptr);

    closeMessageBox();
    goOnline();
    tap("portraitDialog.png");
    EXPECT_NE(CGlobal::screen(kTagProfileEditor), nullptr);
}

TEST_F(Offers, TheRedPacketButtonRestsDuringItsCountdown) {
    enterLobby();
    lobby().selectRPBtnState(false);
    EXPECT_TRUE(lobby().m_pRPButton->isEnabled());
    // The argument says that the countdown is running, so true disables the button.
    lobby().selectRPBtnState(true);
    EXPECT_FALSE(lobby().m_pRPButton->isEnabled());
}
