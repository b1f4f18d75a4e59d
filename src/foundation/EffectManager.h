#pragma once

#include <map>

#include "foundation/FileRecords.h"

/// Keeps the resource list's particle effects by row number, for the room's effects. The loading screen
/// fills it; the one instance lives to the end of the process.
class CEffectManager {
public:
    static CEffectManager& getSingleton();

    /// Copies the next row; after the last one, only starts over.
    void loadEffect();
    /// Null when there is no such row.
    const stEffectInfo* getParticleInfo(int index) const;

private:
    std::map<int, stEffectInfo> m_mapEffect;
    int m_nNextRow = 0;
};
