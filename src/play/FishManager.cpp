/*
 * Creates the fish, updates them each frame and takes them through a wave, whose stage is
 * m_eState. ReappearsFish() starts a release of one group at a time, unUpdateLoadFish() turns it
 * into normal play, and leaving that stage calls recover() to send the fish off. update() then
 * waits for them to be gone before finishRecovery() starts the tide or marks the stage empty.
 * Groups and pool hold the references while the other lists hold plain pointers, so
 * removeAllFish() empties them together. initFish() draws the release order from the number of
 * groups, so those must be loaded before it.
 */
#include "play/FishManager.h"

#include "foundation/FileManager.h"
#include "play/CoinManager.h"
#include "play/Fish.h"
#include "play/FishWorld.h"

using namespace engine;
using namespace world;

namespace {

constexpr int kFishZ = CFish::kFishZ;
constexpr int kBonusFishZ = kFishZ - 1;
constexpr int kNumberZ = -23;
constexpr float kReleaseGap = 0.15f;  // seconds between two groups
constexpr const char* kReleaseSchedule = "release";
constexpr const char* kGameTimeSchedule = "game time";

/// The shared layers in drawing order, each with its z on the play layer.
std::array<std::pair<Node*, int>, 6> fishLayers() {
    const CGlobal& shared = global();
    // Four layers share one z, so their order in this array is also the order in which initFish()
    // adds them.
    return {{{shared.m_pFishUnderNode, kFishZ},
             {shared.m_pFishBatch, kFishZ},
             {shared.m_pNetBatch, kFishZ},
             {shared.m_pNetOverNode, kFishZ},
             {shared.m_pFishNumberNode, kNumberZ},
             {shared.m_pFishTopNode, 0}}};
}

}  // namespace

Ref<CFishManager> CFishManager::s_pFishMgr;

CFishManager* CFishManager::getSingletonPtr() {
    if (!s_pFishMgr) s_pFishMgr = make<CFishManager>();
    return s_pFishMgr;
}

void CFishManager::purgeRelease() {
    s_pFishMgr = nullptr;
}

void CFishManager::loadFish(int row) {
    // During a release the call does nothing, so the group list stays as it was when the order was
    // drawn.
    if (m_eState == kWaveReleasing) return;
    const stFishGroupInfo& info = CFileManager::getSingleton().m_vecFishGroup.at(row);
    const auto kind = static_cast<enFishType>(info.fishtype);
    // The reference holds only until the next group is added, which may move the whole vector.
    CFishGroup& group = m_vecGroup.emplace_back();
    group.initFishGroup(kind, info.groupsize, info.offset);
    for (CFish* fish : group.m_vecFish) {
        addFishChild(fish);
        (kind == kFishSubmarine ? m_vecSubFish : m_vecFish).push_back(fish);
    }
}

void CFishManager::loadQueue() {
    // The kind here is only a start value that puts the fish on the fish batch; rings and tides
    // both draw on this pool.
    addFishChild(m_vecPoolFish.emplace_back(create<CFish>(kFishLv08, true)));
}

void CFishManager::addFishChild(CFish* fish) {
    const enFishType kind = fish->m_nKind;
    if (kind == kFishBoss) {
        global().m_pFishUnderNode->addChild(fish, kFishZ);
    } else if (kind == kFishSubmarine) {
        global().m_pNetOverNode->addChild(fish, kFishZ);
    } else if (kind != kFishUnseenA && kind != kFishUnseenB) {
        global().m_pFishBatch->addChild(fish, kind == kFishBonus ? kBonusFishZ : kFishZ);
    }
}

void CFishManager::initFish(Node* layer) {
    // The manager is not part of the scene, so it is entered by hand here and left again in
    // clear().
    if (!isRunning()) enter();
    m_pGameLayer = layer;
    CCoinManager::getSingleton().init();
    for (const auto& [node, z] : fishLayers()) layer->addChild(node, z);
    randVectorNum();
}

void CFishManager::randVectorNum() {
    SmallTools::RandomNotRepeatNumber(m_vecGroupOrder, 0, 100, static_cast<int>(m_vecGroup.size()));
}

void CFishManager::clear() {
    if (isRunning()) exit();
    removeAllFish();
    CCoinManager::getSingleton().freeAllItem();
    CGlobal& shared = global();
    shared.m_pFishBatch = shared.m_pNetBatch = nullptr;
    shared.m_pFishUnderNode = shared.m_pNetOverNode = shared.m_pFishNumberNode = shared.m_pFishTopNode = nullptr;
    m_eState = kWaveNone;
}

void CFishManager::removeAllFish() {
    // The plain pointers go before the groups and the pool release the fish they point to.
    for (FishList* list : {&m_vecFish, &m_vecSubFish, &m_vecQueueFish, &m_vecRingFish, &m_vecAllFish}) list->clear();
    m_pAimFish = m_pTrackFish = {};
    m_pBossFish = nullptr;
    m_vecGroup.clear();
    m_vecGroupOrder.clear();
    m_vecPoolFish.clear();
}

void CFishManager::pauseFish() {
    for (const auto& layer : fishLayers()) CGlobal::pause(layer.first);
}

void CFishManager::resumeFish() {
    for (const auto& layer : fishLayers()) CGlobal::resume(layer.first);
}

void CFishManager::setGameTime(bool on) {
    if (on) return schedule(kGameTimeSchedule, 0, [this](float dt) { scheduleUpdateGameTime(dt); });
    unschedule(kGameTimeSchedule);
    // Stopping also sets the time back to zero, so m_fGameTime has to be read before.
    m_fGameTime = 0;
}

void CFishManager::scheduleUpdateGameTime(float dt) {
    m_fGameTime += dt;
}

void CFishManager::overBossDeadEffect() {
    if (m_pBossFish) m_pBossFish->bossDeadEffectEnd();
}

const CFishManager::FishList& CFishManager::currentList() const {
    if (m_eState == kWaveTide) return m_vecQueueFish;
    return m_bRingOut ? m_vecAllFish : m_vecFish;
}

int CFishManager::FishInScreenNum() const {
    return static_cast<int>(
        std::ranges::count_if(m_eState == kWaveTide ? m_vecQueueFish : m_vecFish, &CFish::isOnScreen));
}

void CFishManager::update(float dt) {
    const bool tide = m_eState == kWaveTide;
    for (CFish* fish : m_vecSubFish) fish->update(dt);
    for (CFishGroup& group : m_vecGroup) {
        // During a tide only submarine groups may start a new pass; the others stay away until the
        // next release.
        if (!tide || group.m_nFishType == kFishSubmarine) group.update();
    }
    if (tide && !m_vecQueueFish.empty()) {
        for (CFish* fish : m_vecQueueFish) fish->update(dt);
    } else {
        for (CFish* fish : m_vecFish) {
            fish->update(dt);
            if (fish->isOnScreen() && fish->isSwimming()) findTargets(fish);
        }
        if (m_bRingOut) {
            for (CFish* fish : m_vecRingFish) fish->update(dt);
        }
    }
    // Done after the loops, as it changes the list. A ring fish is finished once idle, and
    // isRecover() waits for this list to be empty.
    std::erase_if(m_vecRingFish, [](const CFish* fish) { return fish->m_nState == kFishIdle; });

    if (m_bRecovering && isRecover()) finishRecovery();
    for (const enPlayerID seat : kNpcSeats) randomSceneFish(seat);
    for (const enPlayerID seat : kAllSeats) followTarget(seat);
}

void CFishManager::ReappearsFish() {
    m_eState = kWaveReleasing;
    schedule(kReleaseSchedule, 0, [this](float dt) { scheduleUpdateLoadFish(dt); });
    level().m_bGroupTimerOn = true;
    m_bRecovering = false;
}

void CFishManager::scheduleUpdateLoadFish(float dt) {
    m_fLoadTime += dt;
    // At most one group goes per frame, and the surplus time is dropped: with frames of 0.06 s the
    // third reaches 0.18 s and releases, so the real gap is 0.18 s.
    if (m_fLoadTime >= kReleaseGap && m_nLoadIndex < m_vecGroupOrder.size()) {
        m_fLoadTime = 0;
        releaseGroup(m_vecGroup[m_vecGroupOrder[m_nLoadIndex++]]);
    }
    // Checked outside the branch, so the release ends in the frame of the last group, and at once
    // when there are no groups.
    if (m_nLoadIndex >= m_vecGroupOrder.size()) unUpdateLoadFish();
}

void CFishManager::releaseGroup(const CFishGroup& group) {
    const enFishType kind = group.m_nFishType;
    if (isLineFish(kind) && kind != lineFishOfRoom(currentRoom())) return;
    // A submarine that has already begun its trips must not be set back by a new release.
    if (kind == kFishSubmarine && CDataMgr::instance().m_nSubTripNum > 0) return;
    for (CFish* fish : group.m_vecFish) {
        fish->m_bRecall = false;
        fish->m_nBossPass = 0;
        fish->setOpacity(255);
        // One that is still dying or fading out ends as idle by itself: made idle now, the group would start it
        // again in the middle of its catch or its fade.
        if (fish->m_nState != kFishCaught && fish->m_nState != kFishLeaving) fish->m_nState = kFishIdle;
    }
}

void CFishManager::unUpdateLoadFish() {
    if (m_bTidePending) endTide();
    unschedule(kReleaseSchedule);
    initNewFish();
    m_eState = kWavePlaying;
    // Time and index start over, so the next release begins with the first group of the order
    // again.
    m_fLoadTime = 0;
    m_nLoadIndex = 0;
}

void CFishManager::setFishMgrState(enFishMgrState state) {
    const enFishMgrState before = std::exchange(m_eState, state);
    // From the empty stage the fish are already recalled, so raising the flag is enough: the next
    // update() finds isRecover() true and, if a tide was requested, starts it.
    if (before == kWaveEmpty) m_bRecovering = true;
    if (before == kWavePlaying || state == kWaveLeaving) recover(false);
}

void CFishManager::recover(bool fast) {
    const auto recall = [fast](CFish* fish) {
        // The flag also reaches fish in the middle of their catch: callFuncChangeGold_0() reads it
        // and ends the fish instead of letting it swim on as gold.
        fish->m_bRecall = true;
        fish->doRecoverAction(fast);
    };
    std::ranges::for_each(m_vecFish, recall);
    // Rings still to come are called off too: their fish come from the pool that the tide takes next.
    initNewFish();
    // Ring fish get no recall flag, as they are awaited by their list running empty and not by
    // kFishRecalled.
    for (CFish* fish : m_vecRingFish) fish->doRecoverAction(fast);
    m_bRecovering = true;
    m_bRingOut = false;
    m_nPoolIndex = 0;
    // A normal recall leaves the submarine and its trip count alone; only the fast one calls it
    // back and clears the trip.
    if (!fast) return;

    CDataMgr& data = CDataMgr::instance();
    data.m_bSubSend = false;
    data.m_nSubTripNum = data.m_nSubTripPay = 0;
    for (CFish* submarine : m_vecSubFish) {
        recall(submarine);
        submarine->removeBullet();
    }
}

bool CFishManager::isRecover() const {
    // The tide takes its fish from the pool that the rings use, so those must be gone too.
    return m_vecRingFish.empty() &&
           std::ranges::all_of(m_vecFish, [](const CFish* fish) { return fish->m_nState == kFishRecalled; });
}

void CFishManager::finishRecovery() {
    m_bRecovering = false;
    for (const FishList* list : {&m_vecFish, &m_vecRingFish}) {
        // Leaving may have faded the fish, so they get their full opacity back before they are
        // used again.
        for (CFish* fish : *list) fish->setOpacity(255);
    }
    // In any other state the recovery just ends and the state stays as it is.
    if (m_eState == kWaveTideRequested) {
        startTide();
    } else if (m_eState == kWaveLeaving) {
        m_eState = kWaveEmpty;
    }
}
