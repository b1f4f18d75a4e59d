#pragma once

#include "engine/Engine.h"
#include "foundation/FileRecords.h"
#include "play/FishType.h"

#include <array>
#include <vector>

class CFish;

/// A formation of fish of one kind that swim one route side by side. When all of them have finished their pass
/// it takes a new route and starts them again. The fish manager owns the groups.
class CFishGroup {
public:
    /// Makes the members; sizes above the seven places of the formation are cut to seven.
    void initFishGroup(enFishType kind, int size, int offset);
    void update();

    /// Lays the formation out around `path`, one route for each member.
    void getPath(const stPathInfo& path);

    static constexpr std::size_t kMaxGroupSize = 7;

    std::vector<engine::Ref<CFish>> m_vecFish;
    std::array<stPathInfo, kMaxGroupSize> m_arrPath;  // the members' routes of the current pass
    int m_nGroupSize = 0;
    enFishType m_nFishType = kFishLv01;

private:
    bool getIsResetPath() const;
    void resetGroupPath();
    stPathInfo nextRoute() const;

    int m_nOffset = 0;  // the formation's spacing in pixels
};
