// The shop, the bullet chooser, the daily reward, the VIP page and the profile editor.

#include "dialogs/DialogTest.h"
#include "dialogs/LoginDlg.h"
#include "dialogs/ShopLayer.h"
#include "dialogs/UnlockBulletScorll.h"
#include "dialogs/VipLayer.h"
#include "foundation/Config.h"
#include "foundation/Edition.h"
#include "foundation/GameText.h"
#include "foundation/NativeCalls.h"
#include "foundation/NetMsg.h"
#include "foundation/Ui.h"
#include "lobby/ClassicalMode.h"
#include "play/Fort.h"
#include "play/PlayerManager.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The visible nodes under `root` that show an image, in drawing order.
std::vector<Node*> allShowing(Node* root, std::string_view image) {
    std::vector<Node*> found;
    root->forEachVisible([&](Node& node) {
        // Matches the end of the name, so callers can leave out whatever folder precedes it.
        if (node.imageName().ends_with(image)) found.push_back(&node);
    });
    return found;
}

Vec2 centreOf(const Node* node) {
    return node->worldBounds().center();
}

/// The VIP page, opened over the lobby, with its cards' halves and where the card in the middle stands.
struct VipPage {
    VipLayer* layer;
    std::vector<Node*> halves;
    float middle;
};

VipPage openVipPage() {
    auto* layer = VipLayer::create();
    CGlobal::sceneRoot()->addChild(layer, 4);
    auto halves = allShowing(layer, "VipDialog_Slider.spr");
    // Taken before any swipe, while the first card is in the middle. Each card has two halves, so
    // card n is in place when halves[2 * n] stands at this x.
    const float middle = centreOf(halves[0]).x;
    return {layer, std::move(halves), middle};
}

class ShopTest : public DialogTest {
protected:
    // Looked up anew on every call, because changing the tab changes the rows; an old list must
    // not be kept across a tab change.
    static std::vector<Node*> rows() { return allShowing(CShopLayer::find(), "uishop_dia0.png"); }
};

TEST_F(ShopTest, EachTabSellsItsOwnList) {
    enterLobby();
    CShopLayer::open(CShopLayer::kDiamondList);
    tap(rows()[1]);
    tap("uishop_006.png");
    tap(rows()[1]);
    tap("uishop_007.png");
    ASSERT_EQ(rows().size(), 4u);
    tap(rows()[0]);
    EXPECT_THAT(java.payments, ElementsAre(1, 20, 1006));

    // Item 6 is the once-only pack. Its result board must be closed before the shop can be used
    // again.
    native::addCoin(6);
    press(kOk);
    CShopLayer::open(CShopLayer::kCoinList);
    tap("uishop_007.png");
    EXPECT_EQ(rows().size(), 3u) << "the once-only pack is gone";
}

TEST_F(ShopTest, OnlyATapInsideTheViewBuys) {
    enterLobby();
    CShopLayer::open(CShopLayer::kCoinList);
    const Vec2 first = centreOf(rows()[0]);
    drag(first - Vec2{0, 150}, first + Vec2{0, 50});
    runFor(2);
    // A point within the row's own bounds but scrolled out of the view. The assertion after it
    // confirms that premise, without which the tap would prove nothing.
    const Vec2 scrolledOut = {first.x + 120, rows()[0]->worldBounds().maxY() - 5};
    ASSERT_FALSE(rows()[0]->hits(scrolledOut));
    tap(scrolledOut);
    EXPECT_THAT(java.payments, IsEmpty());

    // A tap in the visible part still buys, so the empty list above is not due to a shop that
    // ignores touches.
    tap(rows()[2]);
    EXPECT_THAT(java.payments, ElementsAre(21));
}

TEST_F(ShopTest, TheGoldenEggRowHasItsConditions) {
    enterLobby();
    const auto tapEgg = [] {
        hud().showBoardDlg(kDlgClose);
        CShopLayer::open(CShopLayer::kCoinList);
        // The egg is the last row, so the list has to be scrolled up to bring it under the tap.
        drag({480, 200}, {480, 420});
        runFor(2);
        tap(rows().back());
    };
    // One diamond short, then exactly enough: the price is checked before the lock, and 1000
    // itself suffices.
    player().diamond.setValue(999);
    tapEgg();
    EXPECT_EQ(boardId(), kDlgShopNeedsDiamonds);
    player().diamond.setValue(1000);
    tapEgg();
    EXPECT_EQ(boardId(), kDlgEggLocked);

    player().bisFirstGoldEgg = true;
    player().level = 8;
    tapEgg();
    EXPECT_TRUE(CGlobal::getSingleton().m_bGoldEggOpen);
    // Opening the egg game takes no diamonds yet.
    EXPECT_EQ(diamonds(), 1000);
}

TEST_F(ShopTest, TheCornersEditionLowersOnlyTheDiamondListsPrices) {
    setup.edition = "suRes";
    enterLobby();
    const auto priceHeights = [] {
        std::vector<float> heights;
        for (Node* row : rows()) {
            for (Node* child : row->children()) {
                // The anchor at the middle of the bottom edge tells the price from the row's other
                // bitmap labels.
                if (dynamic_cast<BitmapLabel*>(child) && child->anchor() == Vec2{0.5f, 0})
                    heights.push_back(child->y());
            }
        }
        return heights;
    };
    CShopLayer::open(CShopLayer::kDiamondList);
    EXPECT_THAT(priceHeights(), testing::Each(73.0f));
    tap("uishop_007.png");
    const auto packs = priceHeights();
    // Each() also holds for an empty list, so the list is checked first.
    ASSERT_FALSE(packs.empty());
    EXPECT_THAT(packs, testing::Each(76.0f));
}

class ChooserTest : public DialogTest {
protected:
    void SetUp() override {
        enterRoom();
        player().diamond.setValue(5000);
        fort().unlockBullet(true);
        // One frame has to pass before the chooser that was just opened is searched for its cards.
        step();
    }

    static CFort& fort() { return *CPlayerManager::getSingleton().getPlayer(kSeatPlayer); }
    // Needs an open chooser. The cards are drawn in order of bullet type, so the type serves as
    // the index.
    static Node* card(int type) { return allShowing(fort().m_pUnlockScorll->m_pList, "uishop_003.png")[type]; }
};

TEST_F(ChooserTest, ATapBuysALockedTypeAndChoosesAnOwnedOne) {
    tap(card(2));
    press(kOk);
    EXPECT_EQ(player().CurBulletType, 2);
    tap(card(0));
    EXPECT_EQ(player().CurBulletType, 0);
    tap(card(2));
    EXPECT_EQ(player().CurBulletType, 2);
    // Only the first tap on type 2 costs its 600 diamonds; choosing it again, once owned, is free.
    EXPECT_EQ(diamonds(), 4400);

    tap("btn_close.png");
    EXPECT_EQ(fort().m_pUnlockScorll, nullptr);
    EXPECT_FALSE(shows("uishop_003.png"));
}

TEST_F(ChooserTest, ADragScrollsWithoutTappingAndSpringsBackAtTheEnd) {
    const Vec2 start = centreOf(card(2));
    // The list already stands at its start, so a pull to the right must spring back to where it
    // was.
    drag(start, start + Vec2{150, 0});
    runFor(0.5f);
    EXPECT_NEAR(centreOf(card(2)).x, start.x, 0.5f);

    // The other way there is room to scroll, and the list stays where it was let go. The balance
    // afterwards shows that neither drag was taken for a tap.
    drag(start, start - Vec2{150, 0});
    runFor(0.5f);
    EXPECT_NEAR(centreOf(card(2)).x, start.x - 150, 0.5f);
    EXPECT_EQ(diamonds(), 5000);
}

class ChooserFrameTest : public ChooserTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        // Must come before the base SetUp, which enters the room and so starts the game in the
        // chosen edition.
        setup.edition = GetParam();
        ChooserTest::SetUp();
    }
};

TEST_P(ChooserFrameTest, TheSelectionFrameIsCentredOnTheChosenCard) {
    // Type 3 is locked at first, so it is bought through the board before it becomes the chosen
    // one.
    tap(card(3));
    press(kOk);
    const auto frames = allShowing(fort().m_pUnlockScorll->m_pList, "ui_FortSeclect.png");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_NEAR(centreOf(frames[0]).x, centreOf(card(3)).x, 1);
    EXPECT_NEAR(centreOf(frames[0]).y, centreOf(card(3)).y, 1);
}

INSTANTIATE_TEST_SUITE_P(Groups, ChooserFrameTest, testing::Values("teResEn", "moRes"));

using DailyRewardTest = DialogTest;

TEST_F(DailyRewardTest, PaysTheWeekThenTheLastDayAgainWithTheVipFactorOnce) {
    enterLobby();
    player().m_nVipLevel = 3;
    CGlobal::m_nLoginCount = 0;
    CDataMgr::instance().m_nOnceFlag[3] = 1;  // the fourth day's coupons
    java.clear();

    std::vector<std::pair<int, int>> paid;
    for (int day = 0; day < 8; ++day) {
        const std::pair before{coins(), diamonds()};
        // The date is a plain yyyymmdd number; adding up to 7 days to the 10th stays within the
        // month.
        CGlobal::m_lNewTime = 20260310 + day;
        auto* dialog = CLoginDlg::create();
        dialog->refreshDlg();
        CGlobal::sceneRoot()->addChild(dialog, 23);
        // The claimed marks grow by one a day and stop at 6, because the eighth claim repeats the
        // seventh day.
        EXPECT_EQ(std::ssize(allShowing(dialog, "ui_yilingqu.png")), std::min(day, 6));
        tap("ui_btn_get.png");
        hud().showBoardDlg(kDlgClose);
        paid.emplace_back(coins() - before.first, diamonds() - before.second);
        EXPECT_EQ(CDataMgr::instance().isLoginOneWeek, day >= 6);
    }
    using Paid = std::pair<int, int>;
    // The coins rise by 1500 a day from 6000 to 15000, and the eighth payment equals the seventh.
    // A factor applied twice, or carried over to the next day, would break the series.
    EXPECT_THAT(paid, ElementsAre(Paid{6000, 0}, Paid{7500, 0}, Paid{9000, 20}, Paid{10500, 0}, Paid{12000, 25},
                                  Paid{13500, 0}, Paid{15000, 30}, Paid{15000, 30}));
    EXPECT_THAT(java.bodies(kMsgOnceFlag), ElementsAre(R"({"A1":3})", R"({"A1":1})", R"({"A1":2})"));
    EXPECT_EQ(saved("playtime"), "20260317");
    // Counted from zero, so 6 is the seventh day; the eighth claim must not raise it.
    EXPECT_EQ(saved("logincount"), "6");
}

using VipTest = DialogTest;

TEST_F(VipTest, TheBarMeasuresTheWayToTheNextLevel) {
    launch();
    const auto progressAt = [](int paid) {
        player().nCostRmbNum = paid;
        const stVipProgress progress = VipLayer::createBarDate();
        // The cast cuts the fraction off: 1999 of 2000 is 99.95 percent and reads 99, so the bar
        // is not full before the level is reached.
        return std::tuple(progress.reached, progress.missing, static_cast<int>(progress.percent));
    };
    EXPECT_EQ(progressAt(0), std::tuple(0, 500, 0));
    EXPECT_EQ(progressAt(1999), std::tuple(1, 1, 99));
    // The next level stands at 5000, so 3000 are missing and the bar measures 2000 of the whole
    // 5000, not the way since level 2.
    EXPECT_EQ(progressAt(2000), std::tuple(2, 3000, 40));
    EXPECT_EQ(progressAt(200000), std::tuple(7, 300000, 40));
    // Beyond the last level nothing is missing and the bar stays at 100.
    EXPECT_EQ(progressAt(900000), std::tuple(7, 0, 100));

    edition.select("teResFan");
    gameConfig().rmbRate = 2;
    // The rate scales the missing amount only: 300 of 500 is still 60 percent, while the missing
    // 200 reads as 400.
    EXPECT_EQ(progressAt(300), std::tuple(0, 400, 60));
}

TEST_F(VipTest, SwipesDuringAMoveEndOnAPageAndTopUpOpensTheShop) {
    enterLobby();
    const auto [page, halves, firstCard] = openVipPage();

    // A swipe back from the first card has nowhere to go. The two that follow start without a
    // pause for the animation and must still count as one card each.
    drag({300, 250}, {600, 250}, 2);
    for (int swipes = 0; swipes < 2; ++swipes) drag({600, 250}, {300, 250}, 2);
    runFor(1);
    EXPECT_FLOAT_EQ(centreOf(halves[4]).x, firstCard);
    // Begins inside the swipe area but is let go outside it, which must leave the card where it
    // is.
    drag({600, 250}, {150, 250}, 2);
    runFor(1);
    EXPECT_FLOAT_EQ(centreOf(halves[4]).x, firstCard) << "a swipe let go outside its area pages";

    tap("ui_chongzhi.png");
    EXPECT_FALSE(shows("ui_chongzhi.png"));
    EXPECT_TRUE(CShopLayer::find()->isVisible());
}

class WideVipTest : public DialogTest {
protected:
    // Set before the game starts, since each test enters the lobby itself.
    void SetUp() override { setup.window = {1280, 720}; }
};

TEST_F(WideVipTest, ASwipeThatBeginsOnAnArrowTurnsTheCardAsAnyOther) {
    enterLobby();
    const auto [page, halves, firstCard] = openVipPage();
    for (int swipes = 0; swipes < 3; ++swipes) drag({800, 300}, {400, 300}, 2);
    runFor(1);
    ASSERT_FLOAT_EQ(centreOf(halves[6]).x, firstCard);

    // In a window this wide the previous arrow reaches into the area of swipes.
    const Node* previous =
        std::ranges::min(allShowing(page, "arrow.png"), {}, [](Node* arrow) { return arrow->worldBounds().minX(); });
    const Vec2 onArrow{previous->worldBounds().maxX() - 5, centreOf(previous).y};
    // Confirms that the point lies on the arrow and in the swipe area at once, the overlap this
    // test is about.
    ASSERT_TRUE(SwipePager::inSwipeArea(onArrow));
    drag(onArrow, onArrow + Vec2{300, 0}, 2);
    runFor(1);
    // One card back from the fourth, so the swipe counted and the arrow under the finger did not
    // add a turn of its own.
    EXPECT_FLOAT_EQ(centreOf(halves[4]).x, firstCard);

    // A press of the arrow whose finger drifts a little turns one card, not one by the arrow and one by the drift.
    drag(onArrow, onArrow - Vec2{3, 0}, 2);
    runFor(1);
    EXPECT_FLOAT_EQ(centreOf(halves[2]).x, firstCard);
}

class VipCards : public DialogTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { setup.edition = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Editions, VipCards, testing::Values("teResEn", "viRes", "teResRb", "moRes"));

TEST_P(VipCards, EachCaptionEndsBeforeItsCardsAmount) {
    enterLobby();
    auto* page = openVipPage().layer;
    const std::string& caption = localText("AddTop");
    int cards = 0;
    page->forEachVisible([&](Node& node) {
        const auto* label = dynamic_cast<TextLabel*>(&node);
        if (!label || label->text() != caption) return;
        ++cards;
        const Rect box = label->worldBounds();
        // The amount is a bitmap label next to the caption under the same parent, so each caption
        // is compared with its own card only.
        for (const Node* amount : node.parent()->children()) {
            if (!dynamic_cast<const BitmapLabel*>(amount)) continue;
            EXPECT_LT(box.maxX(), amount->worldBounds().minX()) << "card " << cards;
        }
    });
    // Also proves that the comparisons took place: a caption whose text did not match would be
    // passed over in silence.
    EXPECT_EQ(cards, 8);
}

using ProfileTest = DialogTest;

TEST_F(ProfileTest, ChecksTheInputAndChangesTheProfileWhenTheServerAccepts) {
    enterLobby();
    ClassicalMode::getSingletonPtr()->createPlayerEdit();
    // In drawing order the name comes first and the phone second, which submit() relies on.
    std::vector<EditBox*> boxes;
    CGlobal::screen(kTagProfileEditor)->forEachVisible([&](Node& node) {
        if (auto* box = dynamic_cast<EditBox*>(&node)) boxes.push_back(box);
    });
    const auto submit = [&](const char* name, const char* phone) {
        boxes[0]->setText(name);
        boxes[1]->setText(phone);
        tap("OkTit.png");
    };

    const std::tuple<const char*, const char*, enGameText> refused[] = {
        {"a", "", kTextNameTooShort},
        {"abcdefghijklmnopqrstuv", "", kTextNameTooLong},
        {"admin", "1-2", kTextNameForbidden},
        {"Finn", "1-2", kTextPhoneInvalid},
    };
    for (const auto& [name, phone, message] : refused) {
        submit(name, phone);
        EXPECT_THAT(shownTexts(), Contains(gameText(message))) << name;
        // The box must be gone before the next round, or its text could satisfy the wrong check
        // and it would cover the button.
        closeMessageBox();
        step();
    }
    EXPECT_THAT(java.bodies(kMsgUpdatePlayerInfo), IsEmpty());

    tap("portrait4.png");
    // The space, the ampersand and the quote would each upset the message; they go out as +, %26
    // and %22, while the profile later holds the name as typed.
    submit("A &\"B", "123");
    EXPECT_THAT(java.bodies(kMsgUpdatePlayerInfo),
                ElementsAre(R"({"A1":"A+%26%22B","A2":"0","A3":"0","A4":"4","A5":"123"})"));
    // Nothing changes until the server has answered; only a reply of 0 stores the input and closes
    // the editor.
    EXPECT_NE(player().PlayPhone, "123");

    answer(kMsgUpdatePlayerInfoRes, R"({"res":0})");
    EXPECT_EQ(player().m_strNickName, "A &\"B");
    EXPECT_EQ(saved("PlayPhone"), "123");
    EXPECT_EQ(CGlobal::screen(kTagProfileEditor), nullptr);
}

}  // namespace
