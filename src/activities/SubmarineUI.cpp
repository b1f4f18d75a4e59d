/*
 * Runs the panel: setSubmarineUIShow() builds the view on opening and removes it on closing, while
 * this object and its pending requests live on. Presses come in through menuCallback() and swipes
 * through touchEnded(); both respect m_bRequestLock, which unlocks and level-ups set. Those two
 * are sent with their price, but the diamonds go only when deblockSubDiamond() or
 * setRefromDiamond() calls pay(). After a change in the model, setSubDataUpadte() redraws the
 * card.
 */
#include "activities/SubmarineUI.h"

#include "activities/SubmarineRules.h"
#include "activities/SubmarineView.h"
#include "dialogs/BoardDlgId.h"
#include "dialogs/ShopLayer.h"
#include "foundation/ConsumRecord.h"
#include "foundation/Convertor.h"
#include "foundation/DataMgr.h"
#include "foundation/JniMgr.h"
#include "foundation/NetManager.h"
#include "foundation/SmallTools.h"
#include "foundation/StatiHelper.h"
#include "foundation/Ui.h"
#include "hud/UIManager.h"
#include "lobby/ClassicalMode.h"
#include "play/Fort.h"
#include "play/PlayerManager.h"

using namespace engine;

namespace {

constexpr int kFirstLevelWithSubmarines = 7;
constexpr int kQuickDiveSeconds = 5;
// In design points; touchEnded() scales it to the screen.
constexpr float kShortestSwipe = 10;
constexpr const char* kReformItem = "275";

CDataMgr& model() {
    return CDataMgr::instance();
}

CUIManager& hud() {
    return *CUIManager::getSingletonPtr();
}

stSubmarineInfo& info(int row) {
    return clampedAt(model().m_stSubmarineInfo, row);
}

// With no active submarine the type is negative, and the clamp turns that into row 0.
int activeRow() {
    return std::clamp(CDataMgr::player().nSubmairType.value(), 0, kSubmarineCount - 1);
}

// The lowest matching row wins; callers choose their own fallback for none.
std::optional<int> firstRow(auto&& matches) {
    for (int row = 0; row < kSubmarineCount; ++row) {
        if (matches(row)) return row;
    }
    return std::nullopt;
}

// Looks among the orders that await a level-up answer. Casting by pointer gives null for an order
// of another type, which is then passed over.
bool isLevelUpOut(int card) {
    return std::ranges::any_of(CNetManager::getSingleton().ordersOut(kMsgSubLevelUpRes), [card](const std::any& order) {
        const auto* asked = std::any_cast<CSubmarineUI::LevelUp>(&order);
        return asked && asked->card == card;
    });
}

/// Whether a lesson was running.
bool endLesson() {
    // Reads and clears the flag in one step, so the overlay is removed once and a repeated call
    // returns false.
    if (!std::exchange(model().m_bEduOn, false)) return false;
    ClassicalMode::getSingletonPtr()->removeBlackLoad();
    return true;
}

}  // namespace

CSubmarineUI* CSubmarineUI::create() {
    return engine::create<CSubmarineUI>();
}

// Showing and hiding

void CSubmarineUI::setSubmarineUIShow(bool show) {
    // Also done when opening, so a second opening replaces the view and keeps the sheet's loads
    // and unloads in pairs.
    if (m_pView) removeSubmarUI();
    m_bShow = model().m_bDialogOpen = show;
    if (!show) {
        // Its overlay would be left with no button that works.
        if (model().m_nEduNext == kTeachSubmarineUnlock || model().m_nEduNext == kTeachWait) endLesson();
        // An answer may still be out; without this the next opening would start with dead buttons.
        m_bRequestLock = false;
        hud().setSubBtnIconStarus();
        hud().setShortShow(true);
        return;
    }

    // Chosen before the view is built, because createSubmarUI() moves the strip straight to this
    // card.
    m_nCurCard =
        model().m_bSubFromShortcut ? model().m_nSubFuseCard : setSubShowPriority(enSubShowPR{hud().m_nSubShortState});
    createSubmarUI();
    setSubDataUpadte();
    if (model().m_bEduOn) ClassicalMode::getSingletonPtr()->createBlackLoad(kTeachSubmarineUnlock);
}

void CSubmarineUI::createSubmarUI() {
    // Has to come before the view, whose constructor already makes its sprites.
    sheet::kSubmarine.load();
    m_pView = add(this, make<CSubmarineView>([this](Node* sender) { menuCallback(sender); }));
    m_pView->jumpToCard(m_nCurCard);
    m_pTouchTarget = m_pView->menu();
    addTouchDispatcher();
}

// Undoes createSubmarUI() in reverse; the sheet goes last, once no sprite of the view needs it.
void CSubmarineUI::removeSubmarUI() {
    delTouchDispatcher();
    m_pView->removeFromParent();
    m_pView = nullptr;
    sheet::kSubmarine.unload();
}

int CSubmarineUI::setSubShowPriority(enSubShowPR mode) const {
    const auto isAffordable = [](int row) {
        return !info(row).bOwned && submarine::canPay(submarine::unlockPrice(row));
    };
    switch (mode) {
        case kSubShowActive: return activeRow();
        case kSubShowAffordable:
            // In a lesson any affordable submarine will do. Otherwise it must also beat the stars
            // of those owned, failing which the panel opens on the active one.
            if (!firstRow(isAffordable)) return 0;
            if (model().m_bEduOn) return *firstRow(isAffordable);
            return firstRow(submarine::isWorthUnlocking).value_or(activeRow());
        case kSubShowUpgradable: return firstRow(submarine::canLevelUp).value_or(0);
        default: return 0;
    }
}

void CSubmarineUI::setSubDataUpadte() {
    if (!m_pView) return;
    // Comes first, as showCard() is handed one of the times worked out here.
    setSubTreasureTime();
    m_pView->showCard(m_nCurCard, getTreasureTime(m_nCurCard));
}

void CSubmarineUI::refreshFrag() {
    if (m_pView) m_pView->refreshFrag();
}

void CSubmarineUI::SubUpEff() {
    if (m_pView) m_pView->SubUpEff();
}

// Buttons and swipes

void CSubmarineUI::menuCallback(Node* sender) {
    const int tag = sender->tag();
    // A lesson must not stall on a slow answer, so each press lifts the lock.
    if (model().m_bEduOn) m_bRequestLock = false;
    // Return works while the cards slide, but not under the lock.
    if (!m_pView || m_bRequestLock || (m_pView->isMoving() && tag != kTagReturn)) return;

    switch (tag) {
        case kTagReturn: endLesson(); return setSubmarineUIShow(false);
        case kTagMain: return onMainButton();
        case kTagLevelUp:
            // Set before the call, since SubLevelUp() lifts it again when it refuses.
            m_bRequestLock = true;
            SubLevelUp();
            if (model().m_bEduOn) {
                ClassicalMode::getSingletonPtr()->removeBlackLoad();
                ClassicalMode::getSingletonPtr()->createBlackLoad(kTeachWait);
            }
            return;
        case kTagPrevious: return NextSubmair(true);
        case kTagNext: return NextSubmair(false);
        // The remaining tags are the fusion buttons: tag 9 means star index 2.
        default: return fuse(tag - kTagFirstFusion);
    }
}

bool CSubmarineUI::touchBegan(const Touch& touch) {
    return m_bShow && CNoTouchLayer::touchBegan(touch);
}

void CSubmarineUI::touchEnded(const Touch& touch) {
    CNoTouchLayer::touchEnded(touch);
    // No swipe while a request is out either: its answer speaks of the card that was shown.
    if (!m_pView || m_bRequestLock || !m_pView->isOnCards(touch.location)) return;
    const float travel = touch.location.x - touch.start.x;
    // At a ratio of 1.5 a swipe needs 15 points. Moving to the right brings the previous card.
    if (std::abs(travel) >= kShortestSwipe * Convertor::m_fEqualRatio) NextSubmair(travel > 0);
}

void CSubmarineUI::NextSubmair(bool previous) {
    if (m_pView->isMoving()) return;
    // Adding 4 instead of taking 1 away keeps the sum from going negative: back from row 0 is 4 %
    // 5 = 4.
    m_nCurCard = (m_nCurCard + (previous ? kSubmarineCount - 1 : 1)) % kSubmarineCount;
    m_pView->slideToCard(m_nCurCard, previous);
    setSubDataUpadte();
}

void CSubmarineUI::onMainButton() {
    if (info(m_nCurCard).bOwned) return setSubWar();

    // True only for the press that ends a running lesson, so ordinary unlocks skip this.
    if (endLesson()) {
        CDataMgr::player().nSubEnergyNum = 1;
        hud().setSubBtnStatus(false, false);
    }
    // If the diamonds do not suffice, SubUnLuck() closes the panel, which lifts the lock again.
    m_bRequestLock = true;
    SubUnLuck();
}

// Requests, and what their answers cost

void CSubmarineUI::fuse(int star) {
    model().m_nSubLuckIndex = star + 1;
    CJniMgr::sendNetMsg(kMsgSubFuse, format("{\"A1\":%d,\"A2\":%d}", star + 2, 1), 1);
}

void CSubmarineUI::SubUnLuck() {
    const int price = submarine::unlockPrice(m_nCurCard);
    // Tested here, as the HUD's shortcut asks too, on an offer that an order placed since may have made too dear.
    if (!submarine::canPay(price)) {
        model().m_bSubFromShortcut = false;
        if (m_bShow) setSubmarineUIShow(false);
        CShopLayer::open(CShopLayer::kDiamondList);
        return;
    }
    // Noted before sending, so that the answer finds it. As this is a set, a row asked for twice
    // is still charged once.
    m_askedUnlocks.insert(m_nCurCard);
    CJniMgr::sendNetMsg(kMsgSubUnlock, format("{\"A1\":%d,\"A2\":%d}", m_nCurCard + 1, 1), 1, {}, price);
}

void CSubmarineUI::deblockSubDiamond() {
    // Each submarine asked for is paid for once, by its own price, whichever card is shown when the answer comes.
    std::erase_if(m_askedUnlocks, [this](int row) {
        // The submarine must be marked as owned before this runs; a row that is not stays noted
        // for its own answer.
        if (!info(row).bOwned) return false;
        // By the diamonds held: its own order is no longer counted among those out.
        const int price = submarine::unlockPrice(row);
        if (CDataMgr::player().diamond.value() >= price) pay(price);
        // A following setSubWar() from the panel then applies to the submarine just unlocked.
        m_nCurCard = row;
        return true;
    });
}

void CSubmarineUI::SubLevelUp() {
    // Also refused for a submarine not owned or at its top level, which the shortcut could otherwise ask for.
    if (!submarine::canLevelUp(m_nCurCard)) {
        model().m_nSubLevelUpIndex = m_nCurCard;
        m_bRequestLock = false;
        hud().showBoardDlg(kDlgSubNeedsFragment);
        return;
    }
    // What a submarine's next step costs depends on the level that the answer to its last one brings.
    if (isLevelUpOut(m_nCurCard)) return;
    // There is no view when the shortcut asks while the panel is hidden.
    if (m_pView) m_pView->disableLevelUp();
    // The card travels with the request: the panel and the shortcut may each have asked for another meanwhile.
    CJniMgr::sendNetMsg(kMsgSubLevelUp, format("{\"A1\":%d}", m_nCurCard + 1), 1, LevelUp{m_nCurCard},
                        submarine::nextStep(m_nCurCard).diamonds);
}

void CSubmarineUI::setRefromDiamond(int card) {
    // Depends on the old level: for one star, level 20 still gives the reform's price, while 21
    // would give 0 and nothing would be charged.
    const int price = submarine::nextStep(card).diamonds;
    if (price == 0) return;
    pay(price);
    StatiHelper::isBuyPayFunc(kStatDiamondsSpent, price, kReformItem);
}

void CSubmarineUI::pay(int diamonds) {
    // Made before the diamonds change and sent after, so the two steps must stay on either side of
    // the payment.
    const ConsumRecord record;
    CPlayerManager::getSingleton().getPlayer(kSeatPlayer)->setFortAddDiamond(-diamonds);
    record.send(kRecordSubUp);
    if (m_pView) m_pView->CurProperUpdate();
}

void CSubmarineUI::setSubWar() {
    // Reading the flag also clears it, so the next call goes by the shown card again.
    const bool fromShortcut = std::exchange(model().m_bSubFromShortcut, false);
    const int row = fromShortcut ? model().m_nSubFuseCard : m_nCurCard;
    // Comparing addresses marks the chosen entry and clears the others in one pass; it relies on
    // info() returning a reference into this same array.
    for (stSubmarineInfo& submarine : model().m_stSubmarineInfo) submarine.bInUse = &submarine == &info(row);
    CDataMgr::player().nSubmairType.setValue(row);

    if (fromShortcut) {
        setSubDataUpadte();
    } else if (m_bShow) {  // hiding a hidden panel would clear the open flag of another one
        setSubmarineUIShow(false);
    }
    hud().SubWarBtnStarus(false);
    m_bRequestLock = false;
    // Closing may have ended the lesson already; then this does nothing.
    endLesson();
}

// Treasure dives

void CSubmarineUI::setSubTreasureTime() {
    const stPlayerData& player = CDataMgr::player();
    // Below this level the times keep their initial 180 seconds.
    if (player.level < kFirstLevelWithSubmarines) return;
    for (int row = 0; row < kSubmarineCount; ++row) {
        const int level = info(row).nLevel;
        int& seconds = clampedAt(m_arrTreasureTime, row);
        if (player.isSubGoTreasure) {
            seconds = kQuickDiveSeconds;
        } else if (level >= 1) {
            // The time falls by 1 second a level up to 50 and by 2 from there: level 50 gives 130,
            // level 51 gives 128 and level 100 gives 30. Level 0 leaves the stored time as it is.
            seconds = level <= 50 ? 180 - level : (115 - std::min(level, info(row).nLevelMax)) * 2;
        }
    }
}

int CSubmarineUI::getTreasureTime(int index) const {
    return index >= 0 && index < kSubmarineCount ? clampedAt(m_arrTreasureTime, index) : 0;
}
