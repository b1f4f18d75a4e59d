/*
 * Builds the tower task's panel when it is shown, fills it from the player's data and tears it
 * down when it closes. setTowerTaskShow is the way in and out: it builds the nodes, many of them
 * still blank, and refreshPanel then gives them their pictures and figures. Later refreshes change
 * those same nodes, and do nothing while the panel is closed. The floors cleared decide how the
 * tower on the left looks, the tower stage decides the bonus and the room limit on the right.
 */
#include "activities/ActTowerTask.h"
#include "activities/TowerRules.h"
#include "dialogs/BoardDlgId.h"

#include "foundation/DataMgr.h"
#include "foundation/Edition.h"
#include "foundation/UIButton.h"
#include "foundation/Ui.h"
#include "hud/HudCommon.h"

using namespace engine;
using hud::player;
using hud::ratio;
using hud::window;

namespace {

// Has to hold the highest floor: the last one of a hundred stands at up to 160 + 99 * 100 = 10060.
constexpr float kTowerHeight = 10200;
constexpr int kSegmentCount = 34;
constexpr float kFloorStep = 100;
/// Scrolled this many floors up, the view shows the top.
constexpr int kHighestScroll = 93;

// The order is that of the rewards in TaskReceiveStatus and of the icon scales in
// createTaskDialog. Skills and fragment have to stay 3 and 4, because the bottom row takes its
// column from the kind minus 3.
enum Slot : int { kCoinSlot, kDiamondSlot, kCouponSlot, kSkillSlot, kFragmentSlot };

int floorsCleared() {
    return player().m_nAllMissionNum.value();
}

/// The first floor of the hundred on show.
int baseFloor() {
    // Whole division drops the rest: 257 cleared floors show the hundred that starts at 200, and
    // at 300 the view moves on to a hundred with nothing passed in it yet.
    return floorsCleared() / tower::kFloorsInView * tower::kFloorsInView;
}

bool isTenth(int index) {
    // Indices count from 0, so 9 and 19 are the floors numbered 10 and 20.
    return index % 10 == 9;
}

/// Two rows of three: places 0 to 2 above, 3 to 5 below, each row from `column` 0.
Vec2 slotPosition(const Node* dialog, int place, int column) {
    return dialog->point(0.23f, place < 3 ? 0.57f : 0.37f) + Vec2(110 * column, 0);
}

}  // namespace

void CCActTowerTask::setTowerTaskShow(bool show) {
    removeTowerUI();  // a second showing builds the panel anew instead of twice
    m_bShow = show;
    player().m_bPlayTouch = !show;
    CDataMgr::instance().m_bDialogOpen = show;
    if (!show) {
        // A lock left over from a claim would make menuCallback ignore the buttons at the next
        // showing.
        m_bClaimLock = false;
        return;
    }
    TaskReceive();
    createTowerUI();
    // Only now do the nodes exist that a refresh writes to; m_bShow has to be set by then too, or
    // it would return at once.
    refreshPanel();
}

void CCActTowerTask::removeTowerUI() {
    m_vecFloors.clear();
    delTouchDispatcher();
    removeAllChildren();
    // Comes after the sprites are removed, since they draw from this sheet.
    sheet::kTower.unload();
}

void CCActTowerTask::menuCallback(Node* sender) {
    // While a claim is locked no button answers, not even the one that closes the panel.
    if (m_bClaimLock) return;
    CUIManager& hud = *CUIManager::getSingletonPtr();
    switch (sender->tag()) {
        case kClaimButton: return getTaskReceive();
        case kRankButton: hud::lobby().createRankType(kRankTower); return setTowerTaskShow(false);
        case kMainButton:
            // The same test by which TaskBtnStatus puts the price on this button: with neither an
            // open task nor a free one, the press offers to skip the wait and the panel stays.
            // Otherwise it closes the panel, as the return button does.
            if (!hasFreeTaskLeft() && !isTaskOpen()) return hud.showBoardDlg(kDlgTowerSkipWait);
            [[fallthrough]];
        default:
            setTowerTaskShow(false);
            OpenStampEff();
            hud.setTowerShow();
    }
}

// Building

void CCActTowerTask::createTowerUI() {
    VipFreeAdd();
    sheet::kTower.load();
    addTouchDispatcher();
    addColorLayer(this, shade(200));
    auto root = addNode(this).z(1);
    auto menu = addMenu(root).z(11);
    m_pTouchTarget = menu;

    addButton(menu, "returnUiBtn.png", "", [this](Node* sender) { menuCallback(sender); })
        .at(window().point(0.05f, 0.93f))
        .scale(0.85f * ratio())
        .tag(kReturnButton);
    createLeftUI(root, menu);
    createRightUI(root, menu);
}

void CCActTowerTask::createLeftUI(Node* root, Node* menu) {
    const float r = ratio();
    auto layer = make<Node>();
    layer->setSize({window().width, kTowerHeight * r});
    createActTower(layer);

    auto view = add(root, ScrollView::create(window(), layer, ScrollView::Direction::kVertical));
    // The tower stands in the middle of its layer, so this shift puts it at 0.5 - 0.2 = 0.3 of the
    // window's width and leaves the right side to the task.
    view.at(window().point(-0.2f, 0))->setBounces(false);
    // Later hundreds start 40 higher in createActTower, at 160 instead of 120, and the longer step
    // makes up for that by the 40th floor. With 257 floors cleared the view opens 57 * 101 = 5757
    // design pixels up.
    const float step = baseFloor() == 0 ? kFloorStep : kFloorStep + 1;
    view->setContentOffset({0, -std::min(floorsCleared() - baseFloor(), kHighestScroll) * step * r});

    const Vec2 rankPlace = window().point(0.5f, 0.9f);
    addButton(menu, "TowerRankBtnOpen.png", "", [this](Node* sender) { menuCallback(sender); })
        .at(rankPlace)
        .z(10)
        .scale(0.6f * r)
        .tag(kRankButton)
        .run(forever(pulse(0.7f * r, 0.6f * r, 1)));
    addSprite(root, "CallMinRing.png").at(rankPlace).z(10).hidden().run(forever(rotateBy(3, -360)));
}

void CCActTowerTask::createActTower(Node* layer) {
    const float r = ratio();
    const float middle = 0.5f * window().width;
    for (int i = 0; i < kSegmentCount; ++i) {
        auto segment = addSprite(layer, "TowerMet.png").anchor(0.5f, 0).scale(r);
        // Neighbouring segments overlap by two pixels of the picture, so that no seam shows
        // between them.
        segment.at(middle, r * i * (segment->height() - 2));
    }
    addSprite(layer, "TowerCloud.png").at(middle, 10020 * r).scale(r);
    const bool aboveClouds = baseFloor() > 0;
    // Lies over the foot of the tower and its lowest floors' pictures, so that a later hundred
    // seems to rise out of the clouds.
    if (aboveClouds) addSprite(layer, "TowerCloud.png").at(middle, -150 * r).scale(r).z(5);

    for (int i = 0; i < tower::kFloorsInView; ++i) {
        // The floors zigzag upwards, even indices on the right and odd ones on the left.
        const float x = (i % 2 == 1 ? 0.35f : 0.6f) * window().width;
        const float y = (aboveClouds ? 160 : 120) + kFloorStep * i;
        const auto at = [&](float below) { return Vec2(x, (y - below) * r); };
        const float boxScale = isTenth(i) ? 1.5f : 1;
        // TaskStatus takes the index in this list for the floor, so the order matters. Plate, bead
        // and number stay blank until it gives them frames and text. A tenth floor hides its plate
        // and shows a larger box in place of the bead.
        m_vecFloors.push_back({
            add(layer, make<Sprite>()).at(at(50)).scale(r).visible(!isTenth(i)),
            add(layer, make<Sprite>()).at(at(20)).scale(boxScale * r).z(2),
            addSprite(layer, "TowerLuck.png").at(at(20)).scale((isTenth(i) ? 1.2f : 1) * r).z(2),
            addLabel(layer, "", font::kF001).at(at(0)).scale(0.7f * r).z(3),
        });
    }
}

void CCActTowerTask::createRightUI(Node* root, Node* menu) {
    const float r = ratio();
    const auto addCounter = [](Node* box, Vec2 position) {
        return addLabel(box, "", font::kScore).anchor(0, 0.5f).at(position).color(kYellow);
    };
    auto floors = addSprite(root, "TowerCurrTit.png").at(window().point(0.25f, 0.92f)).scale(r).z(10);
    addSprite(floors, "TowerTit.png").at(290, 52);
    addSprite(floors, "TowerLayerNum0.png").at(267, 16);
    m_pFloorsLabel = addCounter(floors, {342, 22});

    auto stage = addSprite(root, "TowerCurrTit.png").at(window().point(0.77f, 0.92f)).scale(r).z(3);
    addSprite(stage, "TowerLayerNum1.png").at(285, 58).scale(1.1f);
    m_pStageLabel = addCounter(stage, {345, 58});
    addSprite(stage, "TowerAwardRate.png").at(285, 27);
    m_pBonusLabel = addCounter(stage, {345, 27}).scale(0.9f);

    const auto addMain = [&](std::string_view name, ButtonTag tag) {
        auto button = addButton(menu, "TowerBtn.png", name, [this](Node* sender) { menuCallback(sender); });
        return button.at(window().point(0.77f, 0.15f)).scale(r).tag(tag);
    };
    // Both buttons stand in the same place, and TaskBtnStatus shows one at a time. The main one is
    // made without a title, because it switches between the two added below.
    auto main = addMain("", kMainButton);
    auto claim = addMain("TowerBtnTit1.png", kClaimButton);
    m_pMainBtn = main;
    m_pClaimBtn = claim;
    if (edition.isMo()) claim->setBtnNamePos(0, 10);
    const float titleY = edition.isMo() ? 0.6f : 0.5f;
    m_pPlayTit = addSprite(main, "TowerBtnTit0.png").atFraction(0.5f, titleY);
    m_pBuyTit = addSprite(main, "TowerUnLuck.png").atFraction(0.5f, titleY);
    const bool smallPrice = edition.is(Edition::kTeResRb);
    addLabel(m_pBuyTit, format("x%d", tower::kTaskPrice), font::kScore)
        .atFraction(0.85f, smallPrice ? 0.55f : 0.65f)
        .scale(smallPrice ? 0.6f : 0.7f);

    createTaskDialog(root);
}

void CCActTowerTask::createTaskDialog(Node* root) {
    auto dialog = addSprite(root, "TowerDialog.png").at(window().point(0.77f, 0.45f)).scale(ratio()).z(3);
    addSprite(dialog, "TowerTaskTit.png").atFraction(0.5f, 0.95f);
    // Between the title and the two rows of unknown rewards that show with it.
    m_pDescription =
        addText(dialog, localText("TowerDesc"), "Arial", 20).wrap(300).color(kYellow).atFraction(0.5f, 0.75f);
    m_pTimeLabel = addLabel(dialog, "00:00", font::kBlueTime).atFraction(0.5f, 0.13f).hidden();
    m_pFreeTit = addSprite(dialog, "TowerFreeTit.png").atFraction(0.42f, 0.13f);
    m_pFreeLabel = addLabel(m_pFreeTit, "0/0", font::kYellowNumber).anchor(0, 0.5f).atFraction(1.05f, 0.5f).scale(0.7f);
    m_pFishIcon = add(dialog, make<Sprite>()).atFraction(0.22f, 0.74f);
    m_pFishLabel = addLabel(dialog, "0/0", font::kScore).atFraction(0.66f, 0.83f).hidden();
    m_pNeedText = addText(dialog, "", "Arial", 15).color(kYellow).atFraction(0.66f, 0.715f).hidden();

    m_pUnknownRewards = addNode(dialog);
    for (int place = 0; place < 6; ++place)
        addSprite(m_pUnknownRewards, "pUnKnown.png").at(slotPosition(dialog, place, place % 3));

    // One scale for each Slot, in its order.
    constexpr std::array<float, 5> kIconScales = {0.5f, 1, 1, 1, 1};
    for (std::size_t kind = 0; kind < m_slots.size(); ++kind) {
        RewardSlot& slot = m_slots[kind];
        slot.node = addNode(dialog);
        slot.icon = add(slot.node, make<Sprite>()).at(0, 6).scale(kIconScales[kind]);
        slot.amount = addLabel(slot.node, "", font::kYellowNumber).at(0, -26).scale(0.6f);
    }
    // Only coins and diamonds grow with the tower stage, as tower::rewardOf shows. The other slots
    // keep an empty bonus, which TaskReceiveStatus checks for.
    for (Slot kind : {kCoinSlot, kDiamondSlot}) {
        m_slots[kind].bonus = addText(m_slots[kind].node, "", "Arial", 20).color(kYellow).at(20, 20);
    }
}

// Refreshing

void CCActTowerTask::refreshPanel() {
    if (!m_bShow) return;
    TaskStatus();
    TaskBtnStatus();
    TaskReceiveStatus();
}

void CCActTowerTask::showTwoerAutoTime(bool visible, const std::string& text) {
    // A time may be reported while the panel is closed, when there is no label to write to.
    if (m_bShow) place(m_pTimeLabel).visible(visible)->setText(text);
}

void CCActTowerTask::TaskStatus() {
    for (int i = 0; i < std::ssize(m_vecFloors); ++i) {
        const stTwoerContent& content = m_vecFloors[i];
        // With 257 floors cleared, index 57 gives floor 257. That is the current one: it has the
        // marked plate and no lock, and it reads 258, because the numbers on show count from 1.
        const int floor = money::add(baseFloor(), i);
        const bool passed = floor < floorsCleared();
        const bool current = floor == floorsCleared();
        content.plate->setFrame(format("TowerBase%d.png", current ? 1 : 0));
        content.bead->setFrame(isTenth(i) ? (passed ? "boxOpen2.png" : "box2.png")
                                          : format("TowerBead%d.png", passed ? 0 : 1));
        content.lock->setVisible(!passed && !current);
        content.number->setText(std::to_string(money::add(floor, 1)));
    }
}

void CCActTowerTask::TaskBtnStatus() {
    stPlayerData& data = player();
    const bool open = isTaskOpen();
    const int allowed = data.m_nTowerTaskDayMax;
    m_pFreeTit->setVisible(hasFreeTaskLeft() && data.nTowerFreeTask == 1);
    // Never more left than the day allows, whatever the server counted.
    m_pFreeLabel->setText(format("%d/%d", allowed - std::clamp(data.nTowerTaskFreeDayNum, 0, allowed), allowed));
    if (!open && data.nTowerFreeTask == 0) data.nTowerFreeTask = 1;

    m_pMainBtn->setVisible(!isTaskComplete());
    m_pClaimBtn->setVisible(isTaskComplete());
    // An open task or a free one left means play, anything else means pay. The price title is read
    // off the play title, so it has to be set second.
    m_pPlayTit->setVisible(open || hasFreeTaskLeft());
    m_pBuyTit->setVisible(!m_pPlayTit->isVisible());
    m_pDescription->setVisible(!open);
    place(m_pFishLabel).visible(open)->setText(format("%d/%d", data.nTowerTaskFish, data.nTowerTaskFishMax));
    setTaskFishIcon();
    setFisherNeed();

    const int stage = data.m_nTowerProgress.value();
    m_pFloorsLabel->setText(std::to_string(floorsCleared()));
    m_pStageLabel->setText(std::to_string(stage));
    // The coefficient includes the plain 100 percent, and the label shows only what comes on top:
    // stage 57 gives 150 and reads 50%.
    m_pBonusLabel->setText(format("%d%%", tower::rewardCoeff(stage) - 100));
}

void CCActTowerTask::setTaskFishIcon() {
    // The fish belongs to the floor being played, the one above those cleared: 257 gives decade 5,
    // the sixth entry, and the picture Fish_Lv06_Move_001.png.
    const tower::Decade& decade = tower::kDecades[tower::decadeOf(floorsCleared())];
    m_pFishIcon->setFrame(tower::fishFrame(floorsCleared()));
    place(m_pFishIcon).scale(decade.panelScale).rotation(decade.rotation).visible(isTaskOpen());
}

void CCActTowerTask::setFisherNeed() {
    m_pNeedText->setText(localText("FisherNeed") + tower::roomLimitText(player().m_nTowerProgress.value()));
    m_pNeedText->setVisible(isTaskOpen());
}

void CCActTowerTask::TaskReceiveStatus() {
    const stPlayerData& data = player();
    const std::array<std::pair<std::string, int>, 5> rewards = {{
        {"uishop_money1.png", data.nTowerTaskMoney.value()},
        {"dimond2.png", data.nTowerTaskDiamond.value()},
        {"callIcon1.png", data.nTowerTaskCall.value()},
        {hud::skillFrame(data.nTowerTaskSkillID), data.nTowerTaskSkillNum},
        {format("SubFrag%d.png", data.m_nTowerFragType), data.nTowerTaskStart.value()},
    }};
    // These stand in the same places as the reward slots, so only one of the two groups may show.
    m_pUnknownRewards->setVisible(!isTaskOpen());

    int nextPlace = 0;
    // An empty reward takes no place, so those after it move up. With coins, coupons, skills and a
    // fragment, the first three fill the top row and the fragment gets place 3, in column 4 - 3 =
    // 1 below. Three filled kinds come before any place from 3 on, so the kind is at least 3 there
    // and the column is never negative.
    for (std::size_t kind = 0; kind < rewards.size(); ++kind) {
        const auto& [frame, amount] = rewards[kind];
        const RewardSlot& slot = m_slots[kind];
        slot.node->setVisible(isTaskOpen() && amount != 0);
        if (!slot.node->isVisible()) continue;
        // The top row over the bottom one, whose larger icons would hide the figures of the slots above them.
        const int place = nextPlace++;
        slot.node->setZ(place < 3 ? 1 : 0);
        // Below, the skills keep the first column and the fragment the second, whichever kinds above are empty.
        slot.node->setPosition(
            slotPosition(slot.node->parent(), place, place < 3 ? place : static_cast<int>(kind) - 3));
        slot.icon->setFrame(frame);
        slot.amount->setText(std::to_string(amount));
        if (slot.bonus) slot.bonus->setText(format("+%d%%", tower::rewardCoeff(data.m_nTowerProgress.value()) - 100));
    }
}
