// The answer about the golden egg's draw, and the egg given up when the server is gone.

#include "activities/SmashGoldEgg.h"
#include "foundation/AnswerTools.h"

using namespace answers;

namespace {

constexpr int kLocalEggCoins[] = {30000, 60000};

}  // namespace

void CNetManager::onGoldEgg(const NetAnswer& answer) {
    // Only a smash of the game's own is charged and paid, by what it ordered.
    const auto order = answer.orderAs<SmashGoldEgg::Order>();
    if (!order) return;
    CDataMgr& data = model();
    const auto cards = listOf(answer, "drawCardList", CDataMgr::kMaxGoldEggAwards);
    // A draw without prizes would take the eggs' price and pay nothing, so it counts as a failed one.
    if (answer.res == kResOk && !cards.empty()) {
        player().nDrawNum = std::max(0, answer.integer("nDrawNum"));
        data.m_nGoldEggAwardNum = static_cast<int>(cards.size());
        std::ranges::transform(cards, data.m_stGoldEggAward.begin(), [](const engine::Json& card) {
            // A negative amount would take from the player instead of giving.
            return stGoldEggAward{card.integer("nItemID"), std::max(0, card.integer("nItemNum"))};
        });
    } else if (answer.res == kResNoServer && !data.m_bEduOn) {
        data.m_nGoldEggAwardNum = std::clamp(order->eggs, 1, CDataMgr::kMaxGoldEggAwards);
        std::generate_n(data.m_stGoldEggAward.begin(), data.m_nGoldEggAwardNum, [] {
            return stGoldEggAward{kAwardCoins, kLocalEggCoins[SmallTools::RandomRange(0, 1)]};
        });
    } else {
        return abandonGoldEgg();
    }
    lobby().m_pSmashGoldEgg->showPrice(*order);
}

void CNetManager::abandonGoldEgg() {
    SmashGoldEgg& egg = *lobby().m_pSmashGoldEgg;
    if (!model().m_bEduOn) {
        if (global().m_bGoldEggOpen) egg.closeSmashGoldEgg();
        return showNoNetwork();
    }
    showNoNetwork();
    if (global().m_bGoldEggOpen) egg.closeSmashGoldEgg();
    player().bisFirstGoldEgg = false;  // the free egg comes again
}
