#include "play/FishGroup.h"

#include "foundation/DataMgr.h"
#include "play/Fish.h"
#include "play/PathManager.h"

using namespace engine;

namespace {

/// Each member's shift from the route, in spacings.
constexpr Vec2 kFormation[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}};

constexpr int kSubmarineLineOut = 22;
constexpr int kSubmarineLineBack = 23;

stPathInfo shifted(stPathInfo path, Vec2 shift) {
    path.start += shift;
    path.end += shift;
    for (stBezierLeg& leg : path.legs) leg = {leg.end + shift, leg.control1 + shift, leg.control2 + shift};
    return path;
}

}  // namespace

void CFishGroup::initFishGroup(enFishType kind, int size, int offset) {
    m_nFishType = kind;
    m_nOffset = static_cast<int>(static_cast<float>(offset) * Convertor::m_fScale);
    for (int i = 0; i < size && i < std::ssize(kFormation); ++i) m_vecFish.emplace_back(create<CFish>(kind, false));
}

void CFishGroup::update() {
    if (getIsResetPath()) resetGroupPath();
}

bool CFishGroup::getIsResetPath() const {
    return std::ranges::all_of(m_vecFish, [](const CFish* fish) { return fish->m_nState == kFishIdle; });
}

void CFishGroup::resetGroupPath() {
    if (m_vecFish.empty()) return;
    const stPathInfo route = nextRoute();
    const float spacing = m_vecFish.size() > 1 ? static_cast<float>(m_nOffset) : 0;
    for (std::size_t i = 0; i < m_vecFish.size(); ++i) {
        m_vecFish[i]->m_stPathInfo = shifted(route, kFormation[i] * spacing);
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
