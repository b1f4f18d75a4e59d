/*
 * Runs the golden egg dialog, in which one egg or ten are smashed, a request goes to the server,
 * and its answer is charged, paid and shown. m_stage leads through it: a smash starts only from a
 * whole egg, the return button does nothing while the egg breaks or the answer is awaited, and
 * once the prizes have been shown a touch closes the dialog. An order goes out with the request
 * and returns to showPrice, which pays it whatever has become of the dialog. The tutorial takes
 * the same path with one free egg and no price tags.
 */
#include "activities/SmashGoldEgg.h"

#include <span>

#include "dialogs/BoardDlgId.h"
#include "foundation/ActionManager.h"
#include "foundation/AwardItem.h"
#include "foundation/Config.h"
#include "foundation/Convertor.h"
#include "foundation/DataMgr.h"
#include "foundation/Edition.h"
#include "foundation/GameText.h"
#include "foundation/Global.h"
#include "foundation/JniMgr.h"
#include "foundation/SoundId.h"
#include "foundation/SoundManager.h"
#include "foundation/StatiHelper.h"
#include "foundation/UIButton.h"
#include "hud/UIManager.h"
#include "play/Fort.h"
#include "play/PlayerManager.h"
#include "play/SceneManager.h"

using namespace engine;

namespace {

struct Deal {
    int eggs;
    int diamonds;
    int coins;
    enConsumRecord record;
};
// Ten single eggs would cost 10000 diamonds and pay 1000000 fixed coins; the deal of ten costs
// 8888 and pays 1200000.
constexpr Deal kOneEgg{1, 1000, 100000, kRecordOnceGoldEgg};
constexpr Deal kTenEggs{10, 8888, 1200000, kRecordTenGoldEgg};

constexpr int kTutorialPrincipal = 50000;
constexpr int kDeclaredDailySmashes = 5;
constexpr const char* kStatisticsItem = "270";
constexpr int kPrizesInRow = 5;

std::span<const stGoldEggAward> drawnPrizes() {
    const CDataMgr& data = CDataMgr::instance();
    // A view into CDataMgr's array and not a copy, so it follows whatever answer is stored there.
    // The count must not exceed the array's size, as first requires.
    return std::span(data.m_stGoldEggAward).first(data.m_nGoldEggAwardNum);
}

/// The fixed sum follows the number of prizes in the answer.
int fixedCoins() {
    // Both pay and displayPrizes ask here, so that a paid smash shows the sum it was credited
    // with.
    return drawnPrizes().size() == 1 ? kOneEgg.coins : kTenEggs.coins;
}

const Deal& dealOf(int eggs) {
    // Any number other than 10 is treated as one egg.
    return eggs == kTenEggs.eggs ? kTenEggs : kOneEgg;
}

/// Tells the player when the diamonds are too few.
bool canAfford(const Deal& deal) {
    if (CDataMgr::instance().getSpendableDiamonds() >= deal.diamonds) return true;
    // The price is stored before the board dialog opens.
    CDataMgr::instance().m_nNeedDiamond = deal.diamonds;
    CUIManager::getSingletonPtr()->showBoardDlg(kDlgEggNeedsDiamonds);
    return false;
}

struct PrizeLook {
    std::string picture;
    float scale = 0.6f;
};

std::optional<PrizeLook> prizeLook(int item) {
    switch (item) {
        case kAwardCoins: return PrizeLook{"gold_03.png"};
        case kAwardSkillAim: return PrizeLook{"MenuBtn_Aim.png"};
        case kAwardSkillFreeze: return PrizeLook{"MenuBtn_Freeze.png"};
        case kAwardSkillSpeed: return PrizeLook{"MenuBtn_Speed.png"};
        case kAwardDiamonds: return PrizeLook{"dimond2.png", edition.isTeVi() ? 0.7f : edition.isMo() ? 0.5f : 1};
        case kAwardCoupons: return PrizeLook{"callIcon1.png", 0.7f};
        default: break;
    }
    // Fragments are numbered from kAwardFragmentFirst, which maps to picture 0. For an item
    // outside the range there is no picture, and addPrize shows its amount alone.
    if (item < kAwardFragmentFirst || item > kAwardFragmentLast) return std::nullopt;
    return PrizeLook{format("SubFrag%d.png", item - kAwardFragmentFirst)};
}

/// The diamond icon at `at`, and the price on its right.
void addPrice(Node* parent, Vec2 at, const Deal& deal, float iconScale, float labelScale) {
    auto icon = addSprite(parent, "DataIcon1.png").at(at).scale(iconScale).z(2);
    // The label hangs by the middle of its left edge, half the scaled icon's width from the icon's
    // centre, so it starts where the icon ends.
    addLabel(parent, format("x%d", deal.diamonds), font::kYellowNumber)
        .anchor(0, 0.5f)
        .at(at + Vec2(icon->width() * iconScale / 2, 0))
        .scale(labelScale)
        .z(2);
}

Placed<Sprite> addFingerFromBelow(Node* button, Vec2 at) {
    return addSprite(button, "icofinger.png").at(at).flipY().run(forever(bob({0, -27}, 0.25f)));
}

}  // namespace

SmashGoldEgg* SmashGoldEgg::create() {
    return engine::create<SmashGoldEgg>();
}

void SmashGoldEgg::createUIsmashGoldEgg() {
    sheet::kActCorona.load();
    CActionManager::addAction("ui_goldegg", 2, 0.5f);
    CActionManager::addAction("zaEggEff", 8, 0.5f);
    CUIManager::getSingletonPtr()->setAutoFire(true);
    CDataMgr::player().m_bPlayTouch = false;
    CDataMgr::instance().m_bDialogOpen = true;
    CGlobal::getSingleton().m_bGoldEggOpen = true;
    // Copied once at the opening, so that the whole run, its order and its close agree on whether
    // this is the tutorial.
    m_bTutorial = CDataMgr::instance().m_bEduOn;
    m_stage = Stage::kWhole;

    addPanelMenu(openPanel()).z(11);
    addEgg();
    addReturnButton();
    m_pTitle = addSprite(m_pContent, m_bTutorial ? "GoldEggEduTit.png" : "ui_tit_goldegg.png")
                   .atFraction(0.5f, 0.85f)
                   .scale(1.2f * Convertor::m_fEqualRatio)
                   .visible(m_bTutorial || !gameConfig().isDeclareVer);
    // In the tutorial m_pPriceBadge and m_pTenButton are not created, so code that uses them has
    // to check m_bTutorial first, as displayPrizes does.
    if (!m_bTutorial) addPrices();
}

void SmashGoldEgg::addEgg() {
    const float r = Convertor::m_fEqualRatio;
    addSprite(m_pContent, "ui_goldegg_case.png").atFraction(0.5f, 0.35f).scale(r);
    m_pSparkles = add(m_pContent, Particles::create(CGlobal::relativePath("image/goldEggStar.plist")))
                      .atFraction(0.5f, 0.4f)
                      .scale(2 * r);
    // Silent until callFuncEff restarts them when the egg breaks.
    m_pSparkles->stop();

    m_pEgg = addSprite(m_pContent, "ui_goldegg_001.png").atFraction(0.5f, 0.53f).scale(r);
    m_pEgg->run(forever(pulse(1.1f * r, r, 0.5f)));  // out and in once a second
    // The title and the hammer are children of the egg, so they move and scale with its pulse.
    m_pEggTitle = addSprite(m_pEgg, "ui_tit_goldegg_02.png").centered();
    m_pHammer = addSprite(m_pEgg, "zaEggEff_001.png").atFraction(0.5f, 0.9f).scale(1.5f).hidden();
    m_pFinger = addFinger(m_pContent).anchor(0.5f, 1).atFraction(0.5f, 0.75f).scale(r).z(1);
}

void SmashGoldEgg::addReturnButton() {
    const bool large = edition.isTeVi() || edition.is(Edition::kSuRes);
    const auto leave = [this](Node*) {
        // Between the smash and the prizes a tap on the button is ignored; while the prizes are
        // coming in it already closes the dialog.
        if (m_stage != Stage::kSmashing && m_stage != Stage::kWaiting) closeSmashGoldEgg();
    };
    m_pReturnButton = addButton(m_pMenu, "returnUiBtn.png", "", leave)
                          .atFraction(0.05f, 0.95f)
                          .scale((large ? 1 : 0.7f) * Convertor::m_fEqualRatio);
    // The tutorial keeps the way out shut until createEduClose opens it, so the egg has to be
    // smashed first.
    m_pReturnButton->setEnabled(!m_bTutorial);
    if (!m_bTutorial) addFingerFromBelow(m_pReturnButton, {30, -30});
}

void SmashGoldEgg::addPrices() {
    m_pPriceBadge = addSprite(m_pEgg, "ui_btn_titone.png").atFraction(0.5f, 0.3f);
    addPrice(m_pPriceBadge, m_pPriceBadge->center() - Vec2(42, 0), kOneEgg, 1.3f, 0.6f);

    m_pTenButton = addButton(m_pMenu, "OkButton.png", "ui_btn_titten.png", [this](Node*) { smashTen(); })
                       .atFraction(0.5f, 0.15f)
                       .scale(Convertor::m_fEqualRatio)
                       .visible(!gameConfig().isDeclareVer);
    addPrice(m_pTenButton, m_pTenButton->center() - Vec2(34, 12), kTenEggs, 0.75f, 0.45f);
}

bool SmashGoldEgg::touchBegan(const Touch& touch) {
    // Only the last stage takes the touch for closing; before that it goes to the panel as usual.
    if (m_stage != Stage::kDone) return ActivityPanel::touchBegan(touch);
    closeSmashGoldEgg();
    return true;
}

void SmashGoldEgg::touchEnded(const Touch& touch) {
    ActivityPanel::touchEnded(touch);
    // The egg is hit by a box around the middle and not by its picture: on a screen of 1000 by 600
    // the finger has to lift between x 400 and 600 and y 180 and 420.
    const Vec2 low = Convertor::m_curSize.point(0.4f, 0.3f);
    const Vec2 high = Convertor::m_curSize.point(0.6f, 0.7f);
    const auto [x, y] = touch.location;
    if (isOpen() && x > low.x && x < high.x && y > low.y && y < high.y) smashOne();
}

void SmashGoldEgg::smashOne() {
    if (m_stage != Stage::kWhole) return;
    // A reference, so the increase below writes to the player data.
    int& smashesToday = CDataMgr::player().nSmashGoldEggNum;
    // The tutorial's smash skips both the price and the daily limit, yet it is counted. The limit
    // holds only under isDeclareVer, where the sixth smash is refused.
    if (!m_bTutorial) {
        if (!canAfford(kOneEgg)) return;
        if (gameConfig().isDeclareVer && smashesToday >= kDeclaredDailySmashes) {
            showGameMessage(kTextEggDailyLimit, kTextEggDailyLimitTitle);
            return;
        }
    }
    money::increase(smashesToday);
    callFuncGoldEgg(kOneEgg.eggs);
}

void SmashGoldEgg::smashTen() {
    // The stage is tested first, or a tap during a running smash could bring up the dialog about
    // missing diamonds.
    if (m_stage == Stage::kWhole && canAfford(kTenEggs)) callFuncGoldEgg(kTenEggs.eggs);
}

void SmashGoldEgg::callFuncGoldEgg(int eggs) {
    const float r = Convertor::m_fEqualRatio;
    CGlobal::getSingleton().m_nGoldEggMode = eggs;
    // Set before any animation starts, so that a second tap finds the egg no longer whole.
    m_stage = Stage::kSmashing;
    m_pFinger->setVisible(false);
    m_pHammer->run(sequence(appear(), animate("zaEggEff"), vanish()));
    CSoundManager::getSingleton().playEffect(kSoundEggSmash);

    // The idle pulse runs forever and would work against the new scaling. After three quick pulses
    // the egg cracks, callFuncEff fires, and the request leaves one second later.
    m_pEgg->stopAllActions();
    m_pEgg->run(sequence(repeat(pulse(r, 1.1f * r, 0.2f), 3), animate("ui_goldegg"), call([this] { callFuncEff(); }),
                         delay(1), call([this] { callFuncBadGoldEgg(); })));
}

void SmashGoldEgg::callFuncEff() {
    CSceneManager* level = CSceneManager::getSingletonPtr();
    level->PlayShakeTheScreen(32, 15);
    level->runBoomEffect(m_pEgg->position());
    m_pSparkles->restart();
    CSoundManager::getSingleton().playEffect(kSoundJackpot);
    m_pTitle->setVisible(false);
    m_pEggTitle->setVisible(false);
}

void SmashGoldEgg::callFuncBadGoldEgg() {
    // From here the dialog waits for the answer, and showPrice displays prizes only in this stage.
    m_stage = Stage::kWaiting;
    // The order travels with the request: a smash sent after a reopening must not change what an earlier one costs.
    const Order order{CGlobal::getSingleton().m_nGoldEggMode, m_bTutorial, ++m_nLastOrder};
    // Nothing is charged yet; pay takes the diamonds when the answer is in. A tutorial order
    // carries a price of 0.
    const int price = order.free ? 0 : dealOf(order.eggs).diamonds;
    CJniMgr::sendNetMsg(kMsgGoldEgg, format(R"({"A1":%d})", order.eggs), 0, order, price);
}

void SmashGoldEgg::showPrice(const Order& order) {
    // The smash is charged and paid out also when the dialog was closed while its answer was on the way.
    pay(order);
    // An old answer must not fill a newer smash: if order 3 is answered after order 4 was sent, it
    // is paid above but not displayed, and the dialog goes on waiting for order 4.
    if (isOpen() && m_stage == Stage::kWaiting && order.serial == m_nLastOrder) displayPrizes();
}

void SmashGoldEgg::pay(const Order& order) {
    CDataMgr& data = CDataMgr::instance();
    // Taken from the order and not from m_nGoldEggMode, which a later smash may have changed.
    const Deal& deal = dealOf(order.eggs);

    const ConsumRecord record;
    // A free order gets the coins of one egg and leaves the diamonds alone.
    if (order.free) {
        data.setPlayerAddMoney(kSeatPlayer, kOneEgg.coins, kTutorialPrincipal, 1, 1);
    } else {
        CPlayerManager::getSingleton().getPlayer(kSeatPlayer)->setFortAddDiamond(-deal.diamonds);
        StatiHelper::isBuyPayFunc(kStatDiamondsSpent, deal.diamonds, kStatisticsItem);
        data.setPlayerGoldEggPrice(kSeatPlayer, kAwardCoins, fixedCoins());
    }
    // Sent once the price and the fixed coins are booked, under the deal's own record type.
    record.send(deal.record);

    // The drawn prizes come on top of the fixed coins, in the tutorial too.
    for (const stGoldEggAward& prize : drawnPrizes())
        data.setPlayerGoldEggPrice(kSeatPlayer, prize.nItemID, prize.nItemNum);
    money::increase(CDataMgr::player().nDrawNum, data.m_nGoldEggAwardNum);
    // Saved with its price in the one save of the answer, so that a kill leaves the egg unsmashed or paid.
    data.saveData();
}

void SmashGoldEgg::displayPrizes() {
    const auto [w, h] = Convertor::m_curSize;
    // Leaving kWaiting here also keeps a repeated answer from building the prizes again.
    m_stage = Stage::kShowingPrizes;
    if (m_bTutorial) {
        createEduClose();
    } else {
        m_pPriceBadge->setVisible(false);
        m_pTenButton->setVisible(false);
    }

    auto coins = addSprite(m_pContent, "gold_03.png").atFraction(0.5f, 0.85f).scale(2 * Convertor::m_fEqualRatio);
    addLabel(coins, format("x%d", fixedCoins()), font::kMoneyNumber).atFraction(0.5f, 0).scale(0.35f);

    // By the prizes, not the smashes: an answer with more prizes than smashes would stack them all on the centre.
    const bool single = drawnPrizes().size() == 1;
    for (int i = 0; const stGoldEggAward& prize : drawnPrizes()) {
        // Five columns split the width into six equal parts: on a width of 1200, prize 7 falls in
        // column 3 at x 600. Prizes 0 to 4 stand at 0.2 of the height, the later ones at 0.5.
        const Vec2 inRows((i % kPrizesInRow + 1) * w / (kPrizesInRow + 1), (i < kPrizesInRow ? 0.2f : 0.5f) * h);
        addPrize(prize, single ? Convertor::m_tCenterPt : inRows);
        ++i;
    }
    // For 2.1 seconds a touch does not yet close the dialog, so that the prizes can be seen.
    m_pContent->run(sequence(delay(2.1f), call([this] { m_stage = Stage::kDone; })));
    CSceneManager::getSingletonPtr()->runMoneyEffect(kSeatPlayer, 2.5f);
}

void SmashGoldEgg::addPrize(const stGoldEggAward& prize, Vec2 position) {
    const float r = Convertor::m_fEqualRatio;
    // Starts in the centre at a hundredth of its size, then grows while it flies to its place.
    auto node = addNode(m_pContent).centered().scale(0.01f * r).z(2);
    if (const auto look = prizeLook(prize.nItemID)) addSprite(node, look->picture).anchor(0.5f, 0).scale(look->scale);
    // A long amount is narrowed so that it does not run into the prize beside it in the rows of ten.
    addLabel(node, format("x%d", prize.nItemNum), font::kMoneyNumber).at(0, -5).scale(0.35f).fitWidth(72);
    node->run(together(scaleTo(0.1f, 2 * r), moveTo(0.1f, position)));
}

void SmashGoldEgg::createEduClose() {
    addSprite(m_pContent, "GoldEggEdu_close.png").atFraction(0.2f, 0.8f).scale(1.2f * Convertor::m_fEqualRatio).z(3);
    m_pReturnButton->setEnabled(true);
    // The copy is only a picture with no action of its own; the real button, enabled above, stands
    // at the same spot and does the closing.
    auto copy = addSprite(m_pContent, "returnUiBtn.png").atFraction(0.05f, 0.95f).scale(Convertor::m_fEqualRatio).z(12);
    addFingerFromBelow(copy, {30, 0});
}

void SmashGoldEgg::closeSmashGoldEgg() {
    // A touch and the return button both lead here, and a second call must not undo the shared
    // state twice.
    if (!isOpen()) return;
    closePanel();
    CDataMgr& data = CDataMgr::instance();
    CGlobal::getSingleton().m_bGoldEggOpen = false;
    data.m_bDialogOpen = false;
    // Touch fire comes back with every close, the tutorial's too, so that no room is left without it.
    CDataMgr::player().m_bPlayTouch = true;

    CUIManager* hud = CUIManager::getSingletonPtr();
    // Ending the tutorial clears m_bEduOn, so the next opening shows prices and charges for the
    // egg.
    if (m_bTutorial) {
        data.m_bEduOn = false;
        hud->setAutoFire(true);
        CDataMgr::player().bisFirstGoldEgg = true;
    } else {
        hud->subUpShortcutChange();
    }
    // Pairs with the load in createUIsmashGoldEgg.
    sheet::kActCorona.unload();
}
