/*
 * Sends a burst of coin sprites from a point to a seat and recycles them. init must run before a
 * burst, because it fetches the layer, and without one addOneCoin does nothing. A coin comes from
 * activeItem, plays its flight as one action sequence, and goes back to the pool through freeItem
 * as the last step.
 */
#include "play/CoinManager.h"

#include "foundation/FileManager.h"
#include "play/FishWorld.h"

using namespace engine;
using namespace world;

namespace {

constexpr float kCoinGap = 0.06f;  // seconds between the coins of a burst

/// Up to ten points beyond `least`, to either side.
int scatter(int least) {
    // With `least` 15 the offset lies between 15 and 25 or between -25 and -15, before scaling.
    const int offset =
        SmallTools::RandomBool() ? SmallTools::RandomRange(0, 10) + least : SmallTools::RandomRange(-10, 0) - least;
    return static_cast<int>(static_cast<float>(offset) * fitRatio());
}

float randomHeight(int low, int high) {
    return fitRatio() * static_cast<float>(SmallTools::RandomRange(low, high));
}

}  // namespace

CCoinManager& CCoinManager::getSingleton() {
    static CCoinManager manager;
    return manager;
}

bool CCoinManager::init() {
    m_pFreeCoins.clear();
    m_pCoinLayer = global().m_pNetBatch.get();
    return true;
}

void CCoinManager::freeAllItem() {
    m_pFreeCoins.clear();
    m_pCoinLayer = nullptr;
}

void CCoinManager::addOneCoin(enPlayerID seat, int score, Vec2 from) {
    const auto& combos = CFileManager::getSingleton().m_mapMoneyCombo;
    const auto combo = combos.find(score);
    // The score must match a table entry exactly; for one without an entry no coin flies.
    if (combo == combos.end() || !m_pCoinLayer) return;

    const Action turn = forever(animate("Money_01"));
    const Action grow = scaleTo(1, coverScale());
    for (int i = 0; i < combo->second.total; ++i) {
        Sprite* coin = activeItem();
        coin->setPosition(from + Vec2{scatter(5 * i), scatter(5)});
        const Action firstHop = jumpBy(1, {}, randomHeight(40, 80));
        const Action secondHop = jumpBy(0.5f, {}, randomHeight(40, 80));
        const Action flight = jumpTo(1.2f, fortOf(seat).m_ptCoinPoint, randomHeight(200, 230));
        coin->run(turn);
        // Coin 5 waits 0.3 s at scale 0, flies for 1 + 0.5 + 1.2 s, and is back in the pool after
        // 3 s.
        coin->run(sequence(delay(kCoinGap * static_cast<float>(i)), together(firstHop, grow), secondHop, flight,
                           call([this, coin] { freeItem(coin); })));
    }
}

Sprite* CCoinManager::activeItem() {
    if (m_pFreeCoins.empty()) return addSprite(m_pCoinLayer, "Money_01_001.png").z(1).scale(0);
    Sprite* coin = m_pFreeCoins.back();
    m_pFreeCoins.pop_back();
    coin->setVisible(true);
    return coin;
}

void CCoinManager::freeItem(Sprite* coin) {
    // Ends the endless turn too, which would otherwise run on in the hidden sprite. Scale 0 then
    // lets a reused coin grow just like a new one.
    coin->stopAllActions();
    coin->setScale(0);
    coin->setVisible(false);
    m_pFreeCoins.emplace_back(coin);
}
