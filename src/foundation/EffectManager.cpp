/*
 * Copies the resource list's effects into a map, one row a call, and looks them up by row number,
 * not by id.
 */
#include "foundation/EffectManager.h"

#include "foundation/FileManager.h"

CEffectManager& CEffectManager::getSingleton() {
    static CEffectManager manager;
    return manager;
}

void CEffectManager::loadEffect() {
    const auto& rows = CFileManager::getSingleton().m_vecEffectInfo;
    if (m_nNextRow >= std::ssize(rows)) {
        m_nNextRow = 0;
        return;
    }
    // A second pass overwrites rows in place, so pointers handed out stay valid.
    m_mapEffect[m_nNextRow] = rows[m_nNextRow];
    ++m_nNextRow;
}

const stEffectInfo* CEffectManager::getParticleInfo(int index) const {
    const auto found = m_mapEffect.find(index);
    return found == m_mapEffect.end() ? nullptr : &found->second;
}
