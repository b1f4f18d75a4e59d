/*
 * Checks that the lobby's bottom bar keeps its three amounts readable in several editions. Each
 * run sets coins, diamonds and coupons to the largest value, steps a frame and compares the drawn
 * bounds of the amounts with those of the icons and the well. Going back to a short amount must
 * restore the original scale.
 */
#include "foundation/Global.h"
#include "foundation/Money.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

// Trims half a unit from each side, so that boxes which merely touch do not count as overlapping.
Rect inset(const Rect& box) {
    return {box.minX() + 0.5f, box.minY() + 0.5f, box.size.width - 1, box.size.height - 1};
}

}  // namespace

class BottomBar : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        setup.edition = GetParam();
        enterLobby();
    }

    static Label* coinLabel() {
        const std::string coins = std::to_string(player().coin.value());
        Label* found = nullptr;
        CGlobal::sceneRoot()->forEachVisible([&](Node& node) {
            // Matches by text, so the coin amount must be visible and differ from other numbers on
            // screen; the last match wins.
            if (auto* label = dynamic_cast<Label*>(&node); label && label->text() == coins) found = label;
        });
        return found;
    }
};

INSTANTIATE_TEST_SUITE_P(Editions, BottomBar, testing::Values("suRes", "teResEn", "moRes"));

TEST_P(BottomBar, LongAmountsShrinkClearOfTheIconsAndWithinTheirWell) {
    const float shortScale = coinLabel()->scale();
    player().coin.setValue(money::kMaxCoins);
    player().diamond.setValue(money::kMaxCoins);
    player().m_nCoupon.setValue(money::kMaxCoins);
    step();

    std::vector<Rect> icons, amounts;
    std::optional<Rect> well;
    CGlobal::sceneRoot()->forEachVisible([&](Node& node) {
        if (node.imageName().starts_with("DataIcon")) icons.push_back(inset(node.worldBounds()));
        if (node.imageName() == "downMenuDialog1.png") well = node.worldBounds();
        // All three amounts hold the same value, so one text finds them all.
        if (auto* label = dynamic_cast<Label*>(&node); label && label->text() == std::to_string(money::kMaxCoins)) {
            amounts.push_back(inset(node.worldBounds()));
        }
    });
    ASSERT_EQ(icons.size(), 3u);
    ASSERT_EQ(amounts.size(), 3u);
    for (const Rect& amount : amounts) {
        for (const Rect& icon : icons) EXPECT_FALSE(amount.intersects(icon)) << amount.minX() << " " << icon.minX();
        // The well is checked only in editions that draw its image.
        if (well) {
            EXPECT_LT(amount.maxX(), well->maxX());
        }
    }

    player().coin.setValue(28000);
    step();
    EXPECT_EQ(coinLabel()->scale(), shortScale);
}
