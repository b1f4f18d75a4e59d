/*
 * Checks the room's buttons in two ways: where they lie and what they do. The first tests run once
 * for each edition and window size, on a room set up to show as many buttons as possible, and
 * measure bounds or tap each button in turn. The later ones start from a plainer room and cover
 * locked features, pausing, playing offline and which dialogs may replace an open panel. The
 * screens share flags in CGlobal and CDataMgr, so a test that opens a panel closes it before it
 * goes on.
 */
#include <set>

#include "activities/ActCorona.h"
#include "activities/ActTowerTask.h"
#include "activities/RedPacketLayer.h"
#include "activities/SmashGoldEgg.h"
#include "activities/SubmarineUI.h"
#include "activities/TreasureMap.h"
#include "dialogs/ShopLayer.h"
#include "foundation/Config.h"
#include "foundation/Money.h"
#include "lobby/ClassicalMode.h"
#include "play/Fort.h"
#include "play/PlayerManager.h"
#include "support/RoomTest.h"

using namespace engine;

namespace {

// One case for the tests on screen: the edition, which names its resource directory, and the
// window's size.
struct Screen {
    const char* edition;
    int width;
    int height;
};

// GoogleTest finds this through the namespace of Screen, so it has to stay beside that type. A
// failing case then reads teResEn_960x640 instead of a dump of bytes.
void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.edition << '_' << screen.width << 'x' << screen.height;
}

class HudOnScreen : public RoomTest, public testing::WithParamInterface<Screen> {
protected:
    /// With every button that can be shown at one time: the treasure box has arrived, free money is ready and
    /// the submarine can be upgraded.
    void SetUp() override {
        // The setup has to be filled in before the launch, which builds the window and the
        // resources from it.
        setup.edition = GetParam().edition;
        setup.window = {GetParam().width, GetParam().height};
        launchVeteran();
        player().nSubmairType.setValue(0);
        player().isSubMarineEnd = true;
        CDataMgr::instance().m_stSubmarineInfo[0].bOwned = true;
        CDataMgr::instance().setFragStarValue(0, 1);
        openActivity(kActivityTower);
        openActivity(kActivityCorona);
        enterOnline();
        // Starts the wait for the free money, which the skipped minute then brings to its end.
        hud().setFreeMrTime();
        skipSeconds(60);
        // The fragment was given before the room was entered, so the shortcut is told to look
        // again.
        hud().subUpShortcutChange();
        runFor(1);
    }

    /// Taps a button that is to open a popup dialog, and closes that again.
    static int dialogOf(enHudButton tag) {
        tap(button(tag));
        // The id has to be read before the dialog is closed, as openDialog() gives kDlgClose
        // afterwards.
        const int id = openDialog();
        hud().showBoardDlg(kDlgClose);
        step();
        return id;
    }
};

// Takes half a unit off each side, so that boxes that merely touch, or miss by a rounding error,
// do not count as overlapping. Boxes from 0 to 100 and from 100 to 200 become 0.5 to 99.5 and
// 100.5 to 199.5.
Rect inset(const Rect& box) {
    return {box.minX() + 0.5f, box.minY() + 0.5f, box.size.width - 1, box.size.height - 1};
}

}  // namespace

// Both editions run at three shapes of window, 3:2, 16:9 and 4:3, as the layout shifts with the
// shape.
INSTANTIATE_TEST_SUITE_P(Editions, HudOnScreen,
                         testing::Values(Screen{"teResEn", 960, 640}, Screen{"teResEn", 1920, 1080},
                                         Screen{"teResEn", 1024, 768}, Screen{"moRes", 960, 640},
                                         Screen{"moRes", 1920, 1080}, Screen{"moRes", 1024, 768}));

TEST_P(HudOnScreen, ButtonsLieInTheWindowAndApart) {
    const std::vector<MenuItem*> buttons = shownButtons();
    // Guards the loops below, which would pass with hardly any buttons shown.
    EXPECT_GE(buttons.size(), 20u);
    for (const MenuItem* one : buttons) {
        const Rect box = inset(one->worldBounds());
        // Buttons that hang on the player's own cannon are excused from lying wholly in the
        // window, but not from keeping apart from the others.
        if (one->parent()->parent() != CPlayerManager::getSingleton().getPlayer(kSeatPlayer)) {
            const Rect window({}, setup.window);
            EXPECT_TRUE(window.contains(box.origin) && window.contains({box.maxX(), box.maxY()})) << one->tag();
        }
        for (const MenuItem* other : buttons) {
            // Comparing the pointers lets each pair through once and keeps a button from being
            // compared with itself.
            if (one >= other) continue;
            EXPECT_FALSE(box.intersects(inset(other->worldBounds()))) << one->tag() << " and " << other->tag();
        }
    }
}

TEST_P(HudOnScreen, LongAmountsKeepClearOfTheButtons) {
    // Both amounts get the same value, so that one search by text finds both labels. The step
    // afterwards lets the labels take it over.
    player().coin.setValue(money::kMaxCoins);
    player().diamond.setValue(money::kMaxCoins);
    step();

    std::vector<Rect> amounts;
    hud().m_pUILayer->forEachVisible([&](Node& node) {
        if (auto* label = dynamic_cast<Label*>(&node); label && label->text() == std::to_string(money::kMaxCoins)) {
            amounts.push_back(inset(node.worldBounds()));
        }
    });
    // Fatal, because with a label missing the loop would check too little and still pass.
    ASSERT_EQ(amounts.size(), 2u) << "coins and diamonds";
    const Rect window({}, setup.window);
    for (const Rect& amount : amounts) {
        EXPECT_TRUE(window.contains(amount.origin)) << amount.minX() << ".." << amount.maxX();
        for (const MenuItem* button : shownButtons()) {
            EXPECT_FALSE(amount.intersects(inset(button->worldBounds())))
                << button->tag() << " over " << amount.minX() << ".." << amount.maxX();
        }
    }
}

TEST_P(HudOnScreen, TheTurntableSpinsInTeAndViAndShowsItsStillFaceElsewhere) {
    const MenuItem* wheel = button(kHudTurnTable);
    // Compared as a string_view, since == on two char pointers would compare addresses.
    const bool spins = std::string_view(GetParam().edition) == "teResEn";
    std::set<std::string, std::less<>> faces;
    // Looks at the wheel 20 times over two seconds. A spinning one shows more than one image name
    // in that time, a still one just the one.
    for (int frame = 0; frame < 20; ++frame) {
        faces.emplace(wheel->normalImage()->imageName());
        runFor(0.1f);
    }
    EXPECT_EQ(faces.size() > 1, spins);
    if (!spins) {
        EXPECT_THAT(faces, testing::ElementsAre("TurnBtn.png"));
        EXPECT_EQ(wheel->pressedImage()->imageName(), "TurnBtn.png");
    }
}

TEST_P(HudOnScreen, ThePlayersCoinIconLiesWholeInTheWindow) {
    const Rect window({}, setup.window);
    int icons = 0;
    hud().m_pUILayer->forEachVisible([&](Node& node) {
        const Rect box = inset(node.worldBounds());
        // The other seats' coins stand at the window's sides.
        const bool middle = std::abs(box.center().x - window.center().x) < window.size.width / 4;
        if (node.imageName() != "DataIcon0.png" || !middle) return;
        ++icons;
        EXPECT_TRUE(window.contains(box.origin) && window.contains({box.maxX(), box.maxY()}))
            << box.minX() << ", " << box.minY();
    });
    EXPECT_EQ(icons, 1);
}

TEST_P(HudOnScreen, EveryButtonAnswersATouch) {
    const CGlobal& global = CGlobal::getSingleton();
    const CFort& fort = *CPlayerManager::getSingleton().getPlayer(kSeatPlayer);
    const int cannon = fort.m_nFortLevel;
    // Down first and then up, so that the cannon ends at the level it began with and both
    // directions are seen to work.
    tap(button(kHudFortDown));
    EXPECT_EQ(fort.m_nFortLevel, cannon - 1);
    runFor(1);
    tap(button(kHudFortUp));
    EXPECT_EQ(fort.m_nFortLevel, cannon);

    tap(button(kHudAutoFire));
    EXPECT_TRUE(level().m_bAutoFire && shows("Aut_Select.png"));
    // The second tap has to undo the first, in the flag as well as in the picture.
    tap(button(kHudAutoFire));
    EXPECT_FALSE(level().m_bAutoFire || shows("Aut_Select.png"));

    for (auto [tag, skill] :
         {std::pair{kHudSkillAim, kSkillAim}, {kHudSkillFreeze, kSkillFreeze}, {kHudSkillSpeed, kSkillSpeed}}) {
        tap(button(tag));
        EXPECT_TRUE(hud().IsSkilling(skill, kSeatPlayer)) << tag;
    }

    EXPECT_EQ(dialogOf(kHudReturn), kDlgLeaveRoom);
    EXPECT_EQ(dialogOf(kHudGiftPack), kDlgZbPackOffer);
    tap(button(kHudTurnTable));
    // The three skills tapped above cost 50 diamonds each and the turntable 200, which leaves 650
    // of the veteran's 1000. Another paid tap before this line would change the sum.
    EXPECT_EQ(diamonds(), 1000 - 3 * 50 - 200);
    EXPECT_EQ(dialogOf(kHudFreeMoney), kDlgFreeMoney);

    tap(button(kHudSubShortcut));
    // The tap has to send exactly one request to upgrade the submarine.
    EXPECT_EQ(java.bodies(kMsgSubLevelUp).size(), 1u);

    tap(button(kHudShop));
    EXPECT_TRUE(CShopLayer::find()->isVisible());
    // Each panel from here on is closed through its own method before the next tap, so that it
    // neither covers the next button nor leaves its flag set.
    CShopLayer::find()->show(false, 0, true, true);

    tap(button(kHudTower));
    EXPECT_TRUE(hud().m_pTowerTask->m_bShow);
    hud().m_pTowerTask->setTowerTaskShow(false);

    tap(button(kHudSubmarine));
    EXPECT_TRUE(hud().m_pSubmarineUI->m_bShow);
    hud().m_pSubmarineUI->setSubmarineUIShow(false);

    tap(button(kHudTreasureMap));
    EXPECT_TRUE(hud().m_pTreasureMap->isVisible());
    hud().m_pTreasureMap->setDrawVisible(false);

    tap(button(kHudGoldEgg));
    EXPECT_TRUE(global.m_bGoldEggOpen);
    ClassicalMode::getSingletonPtr()->m_pSmashGoldEgg->closeSmashGoldEgg();

    tap(button(kHudCallActivity));
    EXPECT_TRUE(global.m_bTurntableOpen);
    ClassicalMode::getSingletonPtr()->m_pActCorona->closeInputBox();

    tap(button(kHudRedPacket));
    EXPECT_TRUE(global.m_bRedPacketOpen);
    CGlobal::screen<RedPacketLayer>(kTagRedPacket)->removeRedLayer();

    tap(button(kHudSpeaker));
    // The time before and after the tap on the cross lets the speaker's panel come in and go away
    // again.
    runFor(1);
    tap("X.png");
    runFor(1);

    tap(button(kHudTreasureBox));
    // The box opens the same panel as the treasure map's button, but also spends the finished run
    // that SetUp() granted.
    EXPECT_TRUE(hud().m_pTreasureMap->isVisible());
    hud().m_pTreasureMap->setDrawVisible(false);
    EXPECT_FALSE(player().isSubMarineEnd) << "the draw has spent the run";

    hud().showBoardDlg(kDlgClose);
    // Brings up the button for the draw. Its tap has to set isSubMarineEnd again, which shows only
    // because the treasure box has just cleared it.
    hud().setSubGoldFishShow();
    tap(button(kHudTreasureDraw));
    EXPECT_TRUE(player().isSubMarineEnd);
}

using HudButtons = RoomTest;

TEST_F(HudButtons, ANewPlayerIsToldWhatIsStillLocked) {
    enterOnline();
    // One diamond short of the turntable's price of 200, so the tap brings the offer and not a
    // spin.
    player().diamond.setValue(199);
    for (auto [tag, dialog] : {std::pair{kHudSubmarine, kDlgSubLocked},
                               {kHudTreasureMap, kDlgTreasureLocked},
                               {kHudGoldEgg, kDlgEggLocked},
                               {kHudTurnTable, kDlgDiamondOffer}}) {
        // Calls the handler directly instead of touching the button, as the dialog from the round
        // before has not been closed.
        hud().menuCallback(button(tag));
        EXPECT_EQ(openDialog(), dialog);
    }
}

TEST_F(HudButtons, NothingAnswersWhilePausedOrNeedsTheServerOffline) {
    launchVeteran();
    enterRoom();
    // While paused, a tap on the button that would ask about leaving the room must open nothing.
    CGlobal::getSingleton().m_bPause = true;
    tap(button(kHudReturn));
    EXPECT_EQ(openDialog(), kDlgClose);
    CGlobal::getSingleton().m_bPause = false;

    // The room was entered without going online. These buttons then answer with a message box, and
    // must not leave the game believing that a dialog is open.
    for (enHudButton tag : {kHudSubmarine, kHudTower, kHudCallActivity, kHudTreasureMap}) {
        tap(button(tag));
        EXPECT_TRUE(closeMessageBox()) << tag;
        EXPECT_FALSE(CDataMgr::instance().m_bDialogOpen) << tag;
    }
}

TEST_F(HudButtons, TheGiftPackOffersTheFirstOneNotBought) {
    launchVeteran();
    // The first pack counts as bought, so the second is on offer. This is set before the room is
    // entered, which picks the pack to show; the change further down needs setZBPackVisible() to
    // take effect.
    player().nZBPackDayNum = {1, 0, 0};
    enterRoom();
    EXPECT_TRUE(shows("WzPackTit.png"));
    tap(button(kHudGiftPack));
    EXPECT_EQ(openDialog(), kDlgWzPackOffer);

    player().nZBPackDayNum = {1, 1, 1};
    hud().setZBPackVisible();
    // With all three bought there is nothing left to offer, and the button is gone.
    EXPECT_EQ(button(kHudGiftPack), nullptr);
}

TEST_F(HudButtons, ATouchOnThePlayersPanelDoesNotFire) {
    enterRoom();
    // At x = 400 the panel's upper edge lies between 63 and 65. At x = 140 even a touch as low as
    // 10 is beside the panel and counts.
    EXPECT_FALSE(hud().isTouchArea({400, 63}));
    EXPECT_TRUE(hud().isTouchArea({400, 65}));
    EXPECT_TRUE(hud().isTouchArea({140, 10}));
}

using DialogGate = RoomTest;

TEST_F(DialogGate, OnlyWhatMustNotBeLostInterruptsARedPacket) {
    launchVeteran();
    enterOnline();
    hud().redPacket();
    // The free money's dialog is not important enough: it is dropped, and no dialog is open
    // afterwards.
    hud().showBoardDlg(kDlgFreeMoney);
    EXPECT_EQ(openDialog(), kDlgClose);

    // The casts give the list a single type, since an enumerator plus 1 is an int.
    for (int id : {int{kDlgDoubleGunTrial}, int{kDlgGift}, kDlgPurchaseResult + 1}) {
        // The dialog of the round before has closed the packet, so all rounds but the first need a
        // new one.
        if (!CGlobal::getSingleton().m_bRedPacketOpen) hud().redPacket();
        hud().showBoardDlg(id);
        // The trial's board makes way for its help panel at once.
        if (id != kDlgDoubleGunTrial) {
            EXPECT_EQ(openDialog(), id);
        }
        EXPECT_FALSE(CGlobal::getSingleton().m_bRedPacketOpen);
    }
    // The veteran began with 1000 diamonds, so the balance has to have grown although the packets
    // were interrupted.
    EXPECT_GT(diamonds(), 1000);
}

TEST_F(DialogGate, APanelStaysOnlyUnderItsOwnPrompts) {
    launchVeteran();
    enterOnline();
    hud().m_pSubmarineUI->setSubmarineUIShow(true);
    // A prompt that belongs to the submarine leaves its panel open beneath; the free money's
    // dialog, which does not, closes it.
    hud().showBoardDlg(kDlgSubNeedsFragment);
    EXPECT_TRUE(hud().m_pSubmarineUI->m_bShow);
    hud().showBoardDlg(kDlgFreeMoney);
    EXPECT_FALSE(hud().m_pSubmarineUI->m_bShow);

    hud().m_pTowerTask->setTowerTaskShow(true);
    hud().showBoardDlg(kDlgTowerSkipWait);
    EXPECT_TRUE(hud().m_pTowerTask->m_bShow);
    // Taken before the offer, to show that the offer is counted exactly once even though it also
    // closes the tower's panel.
    const int offers = CDataMgr::instance().m_nPackDlgCount;
    hud().showBoardDlg(kDlgZbPackOffer);
    EXPECT_FALSE(hud().m_pTowerTask->m_bShow);
    EXPECT_EQ(CDataMgr::instance().m_nPackDlgCount, offers + 1);
}
