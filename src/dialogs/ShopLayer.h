#pragma once

#include <array>
#include <vector>

#include "foundation/NoTouchLayer.h"

class CUIButton;
struct stBillingInfo;

/// The shop: coins, diamonds and packs on three tabs. It hangs hidden on the scene's root for the life of the play
/// layer. Its rows are built once, so a purchase that changes them replaces the whole shop.
class CShopLayer : public CNoTouchLayer {
public:
    enum enList : int { kCoinList = 0, kDiamondList = 1, kPackList = 2 };

    static CShopLayer* create();
    /// The shop on the scene's root; null before the play layer exists.
    static CShopLayer* find();
    /// Opens the shop, when there is one, on the given list (coins or diamonds).
    static void open(enList list);
    /// Replaces the shop, when there is one, by a new and closed one.
    static void rebuild();

    bool init() override;
    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void touchCancelled(const engine::Touch& touch) override;

    /// `mode` is always 0. With `enableFire`, closing lets the player's cannon take touches again.
    void show(bool show, int mode, bool diamondTab, bool enableFire);

private:
    static constexpr int kCloseTag = 0;
    static constexpr int kFirstTabTag = 8;  // plus the list

    using Items = std::vector<const stBillingInfo*>;
    /// One row of a list and the item that it sells.
    struct stMenuItem {
        engine::Weak<engine::Node> row;
        int billingId = 0;
    };
    /// One tab: its button, the grey cover over the button while another tab is chosen, and its list of rows.
    struct stList {
        engine::Weak<engine::ScrollView> view;  // null for the pack list when no pack is on sale
        engine::Weak<CUIButton> tab;
        engine::Weak<engine::Sprite> cover;
        std::vector<stMenuItem> rows;
    };

    // Building (ShopLayout.cpp).
    void initUI(engine::Node* root);
    void createShop(engine::Node* panel);  // coins
    void createItem(engine::Node* panel);  // diamonds
    void createNew(engine::Node* panel);   // packs
    /// The number of coin items, with those that only the pack list shows.
    static int setShopGoldInfo();
    /// The list is long enough for `slots` rows.
    void createList(engine::Node* panel, enList list, const Items& items, int slots);
    void createTab(engine::Node* panel, enList list);

    void showList(enList list);
    void setIsEnabledInit(enList list);
    void setVisibleEnglish(bool gold);
    void menuCallBack(engine::Node* sender);
    void scrollItemTouchEvent(const stMenuItem& row);
    void buyFromCoinList(int id);

    engine::Weak<engine::Sprite> m_pGoldBanner;
    engine::Weak<engine::Sprite> m_pDiamondBanner;
    std::array<stList, 3> m_lists;
    enList m_currentList = kCoinList;
};
