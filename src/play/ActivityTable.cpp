// Questions about the server's table of running activities.

#include <algorithm>

#include "foundation/DataMgr.h"
#include "foundation/GameText.h"
#include "foundation/SmallTools.h"
#include "play/SceneManager.h"

namespace {

auto& table() {
    return CDataMgr::instance().m_stActivityInfo;
}

}  // namespace

// Changes nothing: it returns the place of the first entry of this type, or -1 if there is none.
int CSceneManager::setActivityIndex(int type) const {
    const auto found = std::ranges::find(table(), enActivityType{type}, &stActivityInfo::activityType);
    return found == table().end() ? -1 : static_cast<int>(found - table().begin());
}

bool CSceneManager::isActivityType(int type) const {
    const int index = setActivityIndex(type);
    return index >= 0 && clampedAt(table(), index).bOpen;
}

int CSceneManager::setActivityID(int type, bool current) const {
    // With `current` set the type is ignored and the selected entry answers.
    const int index = current ? CDataMgr::instance().m_nCurActIndex : setActivityIndex(type);
    return index < 0 ? -1 : clampedAt(table(), index).activityID;
}

void CSceneManager::setActivityData() {
    std::ranges::stable_sort(table(), std::greater{}, &stActivityInfo::nRank);
    // The coupon ranking trades places with the front entry: A, B, coupon becomes coupon, B, A.
    // The search starts at the second entry, so the table must not be empty.
    const auto couponRank =
        std::ranges::find(table().begin() + 1, table().end(), kActivityCouponRank, &stActivityInfo::activityType);
    if (couponRank != table().end()) std::swap(table().front(), *couponRank);
}

bool CSceneManager::isActivityEnd(int activityID) {
    for (int index = 0; index < CDataMgr::kActivityCount; ++index) {
        stActivityInfo& activity = clampedAt(table(), index);
        if (activity.activityID != activityID) continue;
        activity.bOpen = false;
        showGameMessage(kTextActivityEnded);
        // A match at another index is closed and the search goes on, so true means that the entry
        // at m_nActRankNum has ended.
        if (index == CDataMgr::instance().m_nActRankNum) return true;
    }
    return false;
}
