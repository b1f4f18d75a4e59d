/*
 * Runs the money tree's panel: it takes one shake from the player, draws a prize from a weighted
 * table, pays it and shows it. The button and the phone both enter at callFuncShake, which goes on
 * through LotteryProbaCalcu to RebatesEff; the end of that animation calls callFuncRebates, which
 * makes the panel ready again. m_pPrizeLayer is set for the length of the show and blocks a second
 * shake. The drawn prize passes from the draw to the show through CDataMgr.
 */
#include "activities/MoneyTree.h"

#include <algorithm>

#include "activities/Prizes.h"
#include "foundation/ActionManager.h"
#include "foundation/Convertor.h"
#include "foundation/DataMgr.h"
#include "foundation/Edition.h"
#include "foundation/Global.h"
#include "foundation/JniMgr.h"
#include "foundation/SmallTools.h"
#include "foundation/SoundId.h"
#include "foundation/SoundManager.h"
#include "foundation/UIButton.h"
#include "lobby/ClassicalMode.h"
#include "play/Fort.h"
#include "play/PlayerManager.h"

using namespace engine;

namespace {

// A band holds the rolls above the previous band's lastRoll, up to and including its own.
struct PrizeBand {
    int lastRoll;
    CMoneyTree::Prize prize;
};

// Must stay sorted by lastRoll and end at kMaxRoll, because the search relies on the order and
// dereferences what it finds. The gap between neighbours is the weight: 50000 coins take the rolls
// 231 to 380, which is 150 of them.
constexpr PrizeBand kPrizeBands[] = {
    {230, {kTreePrizeCoins, 30000}},
    {380, {kTreePrizeCoins, 50000}},
    {500, {kTreePrizeCoins, 100000}},
    {580, {kTreePrizeCoins, 150000}},
    {640, {kTreePrizeCoins, 200000}},
    {820, {kTreePrizeDiamonds, 300}},
    {920, {kTreePrizeDiamonds, 500}},
    {970, {kTreePrizeDiamonds, 1000}},
    {CMoneyTree::kMaxRoll, {kTreePrizeDiamonds, 1500}},
};
// Of 50000 coins won, 15000 count as principal.
constexpr double kPrincipalShare = 0.3;

/// How far below the first one each explanation begins.
constexpr float kExplanationDrops[] = {0, 90, 210};

// The one test behind the button, the phone's detector and the shake itself, so that the three
// agree.
bool hasShakes() {
    return CDataMgr::player().nShakeNum.value() > 0;
}

}  // namespace

CMoneyTree* CMoneyTree::create() {
    return engine::create<CMoneyTree>();
}

// Finds the first band whose lastRoll is not below the roll: 640 still gives 200000 coins, 641
// gives 300 diamonds. A roll above kMaxRoll would find no band and must not be passed.
CMoneyTree::Prize CMoneyTree::CallLotteryProbaCalcu(int roll) {
    return std::ranges::lower_bound(kPrizeBands, roll, {}, &PrizeBand::lastRoll)->prize;
}

void CMoneyTree::createMoneyTreeUI() {
    sheet::kMoneyTree.load();
    openPanel();
    // Registered before createRightUI, which asks for both animations by these names.
    CActionManager::addAction("ShakeTree", 3, 2);
    CActionManager::addAction("ShakeBtn", 2, 2);

    const Halves halves = addHalves(addBoard().scale(0.8f * Convertor::m_fEqualRatio), "ShakeRedDialog.png");
    addPanelMenu(halves.right).z(1);
    m_pCloseButton = addButton(m_pMenu, "X.png", "X.png", [this](Node*) { removeMoneyTreeUI(); })
                         .at(halves.size.point(1, 1))
                         .tag(kCloseButton);
    OpenShakeFeatu();
    createLeftUI(halves.left.z(1));
    createRightUI(halves.right);
}

void CMoneyTree::createLeftUI(Node* half) {
    addSprite(half, "MoneyTree_Tit.png").atFraction(1.1f, 0.9f);
    addSprite(half, "ShakeTreeIcon.png").atFraction(1.1f, 0.1f).z(1);
    addSprite(half, "smallShakeDia.png").atFraction(0.55f, 0.49f);
    addText(half, activityPeriodText(kActivityMoneyTree), "Arial", 20)
        .wrap(400)
        .atFraction(0.48f, 0.85f)
        .color(kYellow);
    addText(half, localText("ActCorona_Tit"), "Arial", 35).atFraction(0.28f, 0.78f).color(kRed);
    // Each text hangs from its top edge and grows downwards, so the drops limit the lengths: the
    // first has 90 units before the second begins, the second 120 before the third.
    for (int i = 0; i < std::ssize(kExplanationDrops); ++i) {
        addText(half, localText(format("ShakeExp%d", i + 1)), "Arial", 20)
            .wrap(430, Align::kLeft)
            .anchor(0.5f, 1)
            .at(half->point(0.55f, 0.73f) - Vec2(0, kExplanationDrops[i]))
            .color(kYellow);
    }
}

// The button and the label have to be made before ShakeBtnEnabled and ShakeSurplusNum are called,
// as these write to them.
void CMoneyTree::createRightUI(Node* half) {
    m_pShakeButton = addItem(m_pMenu, "ShakeBtn_001.png", [this](Node*) { callFuncShake(); })
                         .at(half->point(0.45f, 0.15f))
                         .tag(kShakeButton);
    m_pShakeButton->normalImage()->run(forever(animate("ShakeBtn")));
    ShakeBtnEnabled();

    addSprite(half, "ShakeTree_001.png").atFraction(0.5f, 0.45f).run(forever(animate("ShakeTree")));
    addText(half, localText("ShakeTreeNum"), "Arial", 30).atFraction(0.65f, 0.9f).color(kYellow);
    m_pShakesLabel = addLabel(half, "", font::kScore).anchor(0, 0.5f).atFraction(0.77f, 0.91f);
    ShakeSurplusNum();
}

void CMoneyTree::ShakeSurplusNum() {
    m_pShakesLabel->setText(std::to_string(CDataMgr::player().nShakeNum.value()));
}

// Reads the count anew, so a button whose last shake is spent turns grey after the show. During a
// show the button is switched off directly and keeps its colour.
void CMoneyTree::ShakeBtnEnabled() {
    m_pShakeButton->setEnabled(hasShakes());
    m_pShakeButton->setColor(hasShakes() ? kWhite : grey(130));
}

// Turns the detector on and never off. With no shakes left it stays as it was, which after a draw
// is off.
void CMoneyTree::OpenShakeFeatu() {
    if (hasShakes()) CJniMgr::OpenShake(true);
}

void CMoneyTree::callFuncShake() {
    // A shake during a prize's show is dropped, also when the phone reports it before the detector is off.
    if (!isOpen() || m_pPrizeLayer || !CGlobal::getSingleton().m_bOnline || !hasShakes()) return;
    // The shake and its prize reach the disk in one save: a kill after a coin prize would give the shake back.
    const CDataMgr::SaveScope oneSave;
    // Taken before the draw, so that the number LotteryProbaCalcu puts on the panel already counts
    // this shake.
    CDataMgr::player().nShakeNum.offset(-1);
    LotteryProbaCalcu();
    CDataMgr::instance().saveData();
}

void CMoneyTree::LotteryProbaCalcu() {
    CSoundManager::getSingleton().playEffect(kSoundTreeShake);
    // The button and the detector both stay off until callFuncRebates brings them back.
    m_pShakeButton->setEnabled(false);
    CJniMgr::OpenShake(false);
    ShakeSurplusNum();

    CDataMgr& data = CDataMgr::instance();
    const Prize prize = CallLotteryProbaCalcu(SmallTools::RandomRange(0, kMaxRoll));
    // RebatesEff reads the prize from here, so both values must be set before it runs. Closing the
    // panel resets them.
    data.m_nTreePrizeType = prize.type;
    data.m_nTreePrizeAmount.setValue(prize.amount);

    // Created before the prize is paid and sent after it, so that the payment falls between the
    // two. Keep this order.
    const ConsumRecord record;
    if (prize.type == kTreePrizeCoins) {
        grantCoins(prize.amount, kPrincipalShare);
        CFort* fort = CPlayerManager::getSingleton().getPlayer(kSeatPlayer);
        fort->showGetMoneyUI(prize.amount, kShowMoneyPlain, true, 3.5f, false);
    } else {
        grantDiamonds(prize.amount);
    }
    record.send(kRecordMoneyTree);
    RebatesEff();
}

void CMoneyTree::RebatesEff() {
    const CDataMgr& data = CDataMgr::instance();
    // Keeps the panel from being closed with its button while the show, which ends in a call on
    // this object, is still running.
    m_pCloseButton->setIsEnabled(false);
    // Besides shading the panel, this layer is the mark by which callFuncShake knows that a prize
    // is being shown.
    m_pPrizeLayer = addColorLayer(m_pContent, kPanelShade).z(1);

    auto show = addNode(m_pPrizeLayer).at(Convertor::m_tCenterPt).scale(0);
    addSprite(show, "CallMinRing.png").run(spin(6));
    auto ribbon = addSprite(show, "redRibbon.png").at(-10, -80);
    addNumber(ribbon, data.m_nTreePrizeAmount.value(), font::kYellowNumber).atFraction(0.5f, 0.4f);
    if (data.m_nTreePrizeType == kTreePrizeCoins) {
        addSprite(show, "uishop_money1.png").at(-10, 20);
    } else {
        addSprite(show, "dimond2.png").at(-10, 20).scale(edition.isTeVi() ? 1.5f : 1);
    }
    // Grows for 0.2 seconds, stands for 2 and shrinks for 0.2, so the next shake is possible after
    // about 2.4 seconds.
    show->run(sequence(scaleTo(0.2f, Convertor::m_fEqualRatio), delay(2), scaleTo(0.2f, 0),
                       call([this] { callFuncRebates(); })));
}

void CMoneyTree::callFuncRebates() {
    m_pCloseButton->setIsEnabled(true);
    // The pointer is emptied along with the removal, which lets callFuncShake accept shakes again.
    std::exchange(m_pPrizeLayer, nullptr)->removeFromParent();
    OpenShakeFeatu();
    ShakeBtnEnabled();
}

void CMoneyTree::removeMoneyTreeUI() {
    closePanel();
    // Without this, a mark left from an earlier show could block shaking when the panel is opened
    // again.
    m_pPrizeLayer = nullptr;
    CDataMgr& data = CDataMgr::instance();
    data.m_nTreePrizeType = kTreePrizeNone;
    data.m_nTreePrizeAmount.setValue(0);
    ClassicalMode::getSingletonPtr()->OpenShakeMark();
    CJniMgr::OpenShake(false);
    // Comes last, when the panel that shows the sheet's pictures has been closed. It pairs with
    // the load in createMoneyTreeUI.
    sheet::kMoneyTree.unload();
}
