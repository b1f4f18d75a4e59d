// What the boards of a purchase draw. The purchase itself is settled in Purchases.cpp.

#include "dialogs/Billing.h"
#include "dialogs/BoardDlg.h"
#include "dialogs/BulletKinds.h"
#include "dialogs/DialogUi.h"
#include "dialogs/Purchases.h"
#include "foundation/DataMgr.h"
#include "foundation/Global.h"

using namespace engine;

namespace {

// The same amount as kFreeMoneyVideoCoins in PromptBoards.cpp.
constexpr int kFreeCoins = 10000;
constexpr int kMonthCardDays = 30;

/// The rows of a pack, each a caption with icons and amounts to its right.
class PackRows {
public:
    // Keeps the caption's pointer and not a copy, so the text must outlive the rows; the callers
    // pass literals.
    PackRows(Node* board, const char* caption, float x, float scale)
        : m_board(board), m_caption(caption), m_x(x), m_scale(scale) {}

    void coins(int amount, float y) const { addAmount("money2.png", 0.5f, amount, y); }
    void diamonds(int amount, float y) const { addAmount("DataIcon1.png", 1.3f, amount, y); }
    void coupons(int amount, float y) const { addAmount("callIcon1.png", 0.8f, amount, y); }

    // Puts all skills from `first` to the last in one row, 105 apart. The column counts from
    // `first`, so the row starts at its left edge whichever skill leads.
    void skills(const stReceipt& receipt, enSkillType first, float y) const {
        auto row = addRow(y);
        for (int skill = first; skill < kSkillCount; ++skill) {
            addItem(row, kSkillIcons[skill], 0.5f, receipt.skills[skill], static_cast<float>(skill - first) * 105);
        }
    }

private:
    Placed<Sprite> addRow(float y) const {
        return addSprite(m_board, m_caption).anchor(0, 0.5f).at(m_x, y).scale(m_scale);
    }

    void addAmount(const char* icon, float iconScale, int amount, float y) const {
        addItem(addRow(y), icon, iconScale, amount, 0);
    }

    static void addItem(Node* row, const char* icon, float iconScale, int amount, float offset) {
        // Starts from the middle of the caption's right edge. The third skill has an offset of
        // 210, so its icon stands 255 to the right and its number 35 further.
        const Vec2 at = row->point(1, 0.5f) + Vec2{45 + offset, 0};
        addSprite(row, icon).scale(iconScale).at(at);
        addNumber(row, amount, font::kScore).anchor(0, 0.5f).at(at + Vec2{35, 9});
    }

    Node* m_board;
    const char* m_caption;
    float m_x;
    float m_scale;
};

void addMonthCardRows(Node* board, const stReceipt& receipt) {
    const int endDate = CDataMgr::player().nYkPackEndTime;
    auto heading = addSprite(board, "yklbRewardGet.png").at(0, 70);
    // A card with no end date yet shows the full 30 days; a running one shows the days it has
    // left.
    addNumber(heading, endDate != 0 ? CGlobal::SurplusDay(endDate) : kMonthCardDays, font::kFortScore)
        .scale(1.1f)
        .centered();

    const PackRows rows(board, "ui_TodayGet.png", -160, 0.7f);
    rows.coins(receipt.coins, 30);
    rows.diamonds(receipt.diamonds, -10);
    rows.coupons(receipt.coupons, -50);
    rows.skills(receipt, kSkillAim, -90);
}

}  // namespace

void CBoardDlg::createPurchaseResult(int index, double multiplier) {
    // Building this board is what settles the purchase, so it must be built once per payment.
    // Without a receipt nothing is drawn.
    const auto receipt = purchases::credit(index, multiplier);
    if (!receipt) return;

    // The tests follow settle() in Purchases.cpp, in the same order. A new range of indexes has to
    // be added in both, or the goods and the board will not match.
    if (billing::isDiamondPack(index)) {
        createGetMoney(false, receipt->diamonds);
    } else if (index >= billing::kFirstPack && index <= kItemMonthCard) {
        createShowBuyPack(index, *receipt);
    } else if (billing::isBulletItem(index)) {
        const auto& look = kBulletKinds[index - kItemBulletBase].whenBought;
        addSprite(this, look.frame).scale(look.scale);
    } else {
        createGetMoney(true, receipt->coins);
    }
}

void CBoardDlg::createShowBuyPack(int index, const stReceipt& receipt) {
    if (index == kItemMonthCard) {
        addMonthCardRows(this, receipt);
    } else if (index == kItemFirstPack) {
        const PackRows rows(this, "ui_get.png", -150, 0.9f);
        rows.coins(receipt.coins, 50);
        rows.diamonds(receipt.diamonds, -10);
        rows.skills(receipt, kSkillFreeze, -70);
    } else if (billing::isItemPack(index)) {
        // The first pack and the month card are handled above; the item packs left over bring no
        // skills, so two rows are enough.
        const PackRows rows(this, "ui_get.png", -170, 1);
        rows.coins(receipt.coins, 30);
        rows.diamonds(receipt.diamonds, -60);
    } else {
        // What remains are gold packs, which give coins alone.
        PackRows(this, "ui_get.png", -170, 1).coins(receipt.coins, 0);
    }
}

// Only draws the amount; no coins are credited here.
void CBoardDlg::createFreeMoney() {
    createGetMoney(true, kFreeCoins);
}

void CBoardDlg::createGetMoney(bool gold, int amount) {
    addPrizeCaption(this, 0);
    addSprite(this, gold ? "money2.png" : "dimond2.png").scale(0.7f).anchor(1, 0.5f).at(180, 10);
    addNumber(this, amount, font::kScore).at(0, 10);
}
