/*
 * Builds a formation of one fish kind and keeps it cycling. update() waits until the last member
 * is idle, then draws one new route for the kind, gives each member a copy shifted by its place in
 * the formation and starts them together. Entry i of m_arrPath belongs to member i of m_vecFish.
 * initFishGroup() has to come first, since kind, size and spacing steer everything else.
 */
#include "play/FishGroup.h"

#include "foundation/DataMgr.h"
#include "play/Fish.h"
#include "play/PathManager.h"

using namespace engine;

namespace {

/// Each member's shift from the route, in spacings.
constexpr std::array<Vec2, CFishGroup::kMaxGroupSize> kFormation{
    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}}};

constexpr int kSubmarineLineOut = 22;
constexpr int kSubmarineLineBack = 23;

stPathInfo shifted(stPathInfo path, Vec2 shift) {
    path.start += shift;
    path.end += shift;
    // Both control points move with the end point, so the curve keeps its shape and is only
    // displaced.
    for (stBezierLeg& leg : path.legs) leg = {leg.end + shift, leg.control1 + shift, leg.control2 + shift};
    return path;
}

}  // namespace

void CFishGroup::initFishGroup(enFishType kind, int size, int offset) {
    m_nFishType = kind;
    // The limit keeps every member's index inside m_arrPath; a negative size gives an empty group.
    m_nGroupSize = std::clamp(size, 0, static_cast<int>(kMaxGroupSize));
    m_nOffset = static_cast<int>(static_cast<float>(offset) * Convertor::m_fScale);
    getPath(stPathInfo{});
    for (int i = 0; i < m_nGroupSize; ++i) m_vecFish.emplace_back(create<CFish>(kind, false));
}

void CFishGroup::update() {
    if (getIsResetPath()) resetGroupPath();
}

bool CFishGroup::getIsResetPath() const {
    // This also holds for a group without members, so resetGroupPath() checks for that case
    // itself.
    return std::ranges::all_of(m_vecFish, [](const CFish* fish) { return fish->m_nState == kFishIdle; });
}

void CFishGroup::getPath(const stPathInfo& path) {
    m_arrPath.fill(path);
    // A lone fish keeps the route as drawn; the table's first place would push it one spacing
    // along x.
    if (m_nGroupSize < 2) return;
    for (std::size_t i = 0; i < m_arrPath.size(); ++i) {
        m_arrPath[i] = shifted(path, kFormation[i] * static_cast<float>(m_nOffset));
    }
}

void CFishGroup::resetGroupPath() {
    if (m_vecFish.empty()) return;
    getPath(nextRoute());
    for (std::size_t i = 0; i < m_vecFish.size(); ++i) {
        m_vecFish[i]->m_stPathInfo = m_arrPath[i];
        m_vecFish[i]->doAction();
    }
}

stPathInfo CFishGroup::nextRoute() const {
    CPathManager& paths = CPathManager::getSingleton();
    stPathInfo route;
    switch (m_nFishType) {
        case kFishUnseenB: route.kind = kPathNone; break;
        case kFishLv08:
        case kFishLv10:
        case kFishLv12:
        case kFishBonus:
        case kFishBoss:
        case kFishGoldenLv08:
        case kFishGoldenLv10:
        case kFishGoldenLv12:
            route.kind = kPathStraight;
            paths.getPath(route);
            break;
        case kFishSubmarine:
            route.kind = kPathStraight;
            paths.getChoosePath(route,
                                CDataMgr::instance().m_nSubTripNum == 0 ? kSubmarineLineOut : kSubmarineLineBack);
            break;
        case kFishLv02:
        case kFishTintedLv02:
            route.kind = kPathBezier;
            paths.getBeizerPath(route);
            break;
        default: route.kind = kPathBezier; paths.getRandomPath(route);
    }
    return route;
}
