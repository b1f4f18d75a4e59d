#pragma once

#include "engine/Engine.h"
#include "foundation/PlayerID.h"
#include "play/FishType.h"

#include <vector>

/// The coins that burst out of a caught fish and fly to the winner's seat. They are decoration only; the
/// sprites are pooled on the net layer, which owns them.
class CCoinManager {
public:
    static CCoinManager& getSingleton();

    bool init();
    void addOneCoin(enPlayerID seat, int score, engine::Vec2 from);
    void freeAllItem();

private:
    engine::Sprite* activeItem();
    void freeItem(engine::Sprite* coin);

    std::vector<engine::Weak<engine::Sprite>> m_pFreeCoins;
    engine::Weak<engine::Node> m_pCoinLayer;
};
