#include "activities/ExchangeLayer.h"

#include <algorithm>
#include <cmath>

#include "activities/ActCorona.h"
#include "dialogs/BoardDlgId.h"
#include "foundation/DataMgr.h"
#include "foundation/Edition.h"
#include "foundation/Global.h"
#include "foundation/UIButton.h"
#include "hud/UIManager.h"

using namespace engine;

namespace {

/// Kinds of goods in the exchange list, as the server numbers them.
enum enGoodsKind : int {
    kGoodsGoldTrophy = 6,
    kGoodsChest = 7,
    kGoodsSilverTrophy = 8,
    kGoodsBronzeTrophy = 9,
};

/// How a cell shows goods of a kind: its picture, the button raised by a share of the picture's height and scaled,
/// and the name above the picture at a fraction of its height, the price as far below.
struct stGoodsLook {
    int kind;
    const char* picture;
    float raise;
    float scale;
    float captionAbove;
};

// Each trophy shows its own metal.
constexpr stGoodsLook kGoodsLooks[] = {
    {kGoodsGoldTrophy, "CallPicture0.png", 0, 1, 1.1f},
    {kGoodsChest, "box2.png", 0.15f, 1.6f, 1.2f},
    {kGoodsSilverTrophy, "CallPicture1.png", 0, 1, 1.1f},
    {kGoodsBronzeTrophy, "CallPicture2.png", 0, 1, 1.1f},
};

/// Goods of a kind that the list does not know look like the gold trophy.
const stGoodsLook& goodsLook(int kind) {
    const auto* found = std::ranges::find(kGoodsLooks, kind, &stGoodsLook::kind);
    return found == std::end(kGoodsLooks) ? kGoodsLooks[0] : *found;
}

constexpr int kCellsInView = 3;
constexpr float kCellPitch = 0.31f;  // of the list's width
constexpr std::size_t kMinPhoneLength = 5;
constexpr Color kUnselected = grey(120);

/// As a fraction of the list's width. One or two cells stand round the middle.
float cellPosition(int index, int count) {
    if (count == 1) return 0.5f;
    return count == 2 ? 0.3f + 0.4f * index : 0.2f + kCellPitch * index;
}

void addProfile(Node* half) {
    const stPlayerData& player = CDataMgr::player();
    const std::string values[] = {player.m_strNickName, std::to_string(money::add(player.level, 1)),
                                  player.m_strGamePlayerID, player.PlayPhone};
    for (int row = 0; row < std::ssize(values); ++row) {
        const Vec2 offset(350 * (row % 2), (row < 2 ? 0.28f : 0.18f) * half->height());
        addSprite(half, format("portTit%d.png", row)).at(half->point(-0.7f, 0) + offset);
        auto box = add(half, NineSlice::create("EditBuleEnter.png", {220, 40})).at(half->point(-0.3f, 0) + offset);
        // A long name or number is narrowed to stay inside its box.
        addText(box, values[row], "Arial", 30).centered().fitWidth(200);
    }
}

}  // namespace

ExchangeLayer* ExchangeLayer::create() {
    return engine::create<ExchangeLayer>();
}

bool ExchangeLayer::init() {
    if (!ActivityPanel::init()) return false;
    CGlobal::getSingleton().m_bExchangeIdle = false;
    sheet::kDialog.load();
    openPanel();

    const Halves halves = addWideBoard(addBoard());
    Node* right = halves.right;
    addText(halves.left, ActCorona::phoneMoneyText(), "Arial", 25)
        .wrap(320, Align::kLeft)
        .atFraction(0.5f, 0.68f)
        .color(kYellow);
    m_pTitleLabel =
        addText(right, localText("Exchange_tit"), "Arial", 30).wrap(320).atFraction(0, 0.68f).color(kYellow);
    addSprite(right, "exchange_tit.png").atFraction(0, edition.isTeVi() ? 0.82f : 0.88f);
    addList(right);
    addProfile(right);
    addPanelMenu(right);
    addButtons(halves.size);
    return true;
}

MenuItem::Handler ExchangeLayer::unlessEditing(std::function<void()> action) {
    return [action = std::move(action)](Node*) {
        if (!ActCorona::isEditorInTheWay()) action();
    };
}

void ExchangeLayer::addList(Node* half) {
    const Size view(std::trunc(2 * half->width() - 210), std::trunc(0.3f * half->height()));
    // A list of fewer cells than the view holds is as wide as the view, so that it does not scroll.
    const int hiddenCells = std::max<int>(std::ssize(CDataMgr::instance().m_vecExchangeInfo) - kCellsInView, 0);
    auto* container = make<Node>();
    container->setSize({view.width + std::trunc(kCellPitch * view.width * hiddenCells), view.height});
    m_pListLayer = container;
    createContents(view.width);
    m_pList = add(half, ScrollView::create(view, container, ScrollView::Direction::kHorizontal))
                  .atFraction(-0.75f, 0.33f)
                  .z(100);
}

void ExchangeLayer::createContents(float viewWidth) {
    const auto& items = CDataMgr::instance().m_vecExchangeInfo;
    Node* container = m_pListLayer;
    // The cells' buttons share one menu, drawn over their pictures.
    auto menu = addMenu(container).z(1);
    for (int i = 0; i < std::ssize(items); ++i) {
        const stGoodsLook& look = goodsLook(items[i].nItemID);
        auto picture = addSprite(container, look.picture)
                           .at(viewWidth * cellPosition(i, std::ssize(items)), container->height() / 2);
        auto button = addButton(menu, look.picture, look.picture, unlessEditing([this, i] { select(i); }));
        button.at(picture->position() + Vec2(0, look.raise * picture->height())).scale(look.scale).tag(i + 2);
        button->setBtnNameColor(kUnselected);

        const float above = look.captionAbove;
        // A long name is narrowed so that it does not run into the next cell's. The captions stand at fractions of
        // the picture's height, but over the menu, so that an enlarged button does not hide them.
        const auto addCaption = [&](const std::string& text, float height) {
            return addText(container, text, "Arial", 20)
                .at(picture->position() + Vec2(0, (height - 0.5f) * picture->height()))
                .z(2)
                .fitWidth(0.29f * viewWidth);
        };
        const std::string price = format(localText("Exchange_text"), std::to_string(items[i].nNum / 100));
        m_vecButtons.push_back(button);
        m_pNameLabels.push_back(addCaption(items[i].strName, above));
        m_pPriceLabels.push_back(addCaption(price, 1 - above));
    }
}

void ExchangeLayer::addButtons(Size half) {
    const auto close = [this] {
        CGlobal::getSingleton().m_bExchangeIdle = true;
        dismiss();
    };
    addButton(m_pMenu, "X.png", "", unlessEditing(close))
        .at(half.width - 10, (edition.isTeVi() ? 0.8f : 0.85f) * half.height)
        .tag(0);
    for (const int side : {-1, 1}) {
        addButton(m_pMenu, "arrow.png", "", unlessEditing([this, side] { scrollByCell(side); }))
            .at(half.point(0.85f * side, 0.5f))
            .scale(-0.8f * side, 0.8f)
            .tag(side < 0 ? 4 : 3);
    }
    m_pExchangeBtn = addButton(m_pMenu, "OkButton.png", "ui_btn_exchange.png", unlessEditing([this] { exchange(); }))
                         .at(0, 10)
                         .tag(1);
    m_pExchangeBtn->setIsEnabled(false);
}

void ExchangeLayer::scrollByCell(int cells) {
    const float x = m_pList->contentOffset().x - cells * kCellPitch * m_pList->width();
    m_pList->setContentOffset({std::clamp(x, m_pList->minOffset().x, 0.0f), 0}, 0.25f);
}

void ExchangeLayer::select(int index) {
    const auto& items = CDataMgr::instance().m_vecExchangeInfo;
    if (index >= std::ssize(items)) return;  // the server has sent a shorter list meanwhile
    m_nSelected = index;
    m_pTitleLabel->setText(items[index].strName);
    m_pExchangeBtn->setIsEnabled(true);
    for (int i = 0; i < std::ssize(m_vecButtons); ++i) {
        const bool selected = i == index;
        m_vecButtons[i]->setBtnNameColor(selected ? kWhite : kUnselected);
        m_pNameLabels[i]->setColor(selected ? kYellow : kWhite);
        m_pPriceLabels[i]->setColor(selected ? kYellow : kWhite);
    }
}

void ExchangeLayer::exchange() {
    dismiss();
    CDataMgr& data = CDataMgr::instance();
    if (m_nSelected >= std::ssize(data.m_vecExchangeInfo)) return;
    data.m_nExchangeSel = m_nSelected;
    callExchangeNum(data.m_vecExchangeInfo[m_nSelected].nNum);
}

void ExchangeLayer::callExchangeNum(int price) {
    const stPlayerData& player = CDataMgr::player();
    CUIManager* hud = CUIManager::getSingletonPtr();
    if (player.nPhoneMoney < price) {
        // No exchange waits for a phone number, so saving the profile later must not ask to confirm one.
        CGlobal::getSingleton().m_bExchangeIdle = true;
        hud->showBoardDlg(kDlgExchangeTooPoor);
    } else {
        hud->showBoardDlg(player.PlayPhone.size() < kMinPhoneLength ? kDlgPhoneNeeded : kDlgExchangeConfirm);
    }
}

void ExchangeLayer::dismiss() {
    removeFromParent();
    sheet::kDialog.unload();
}
