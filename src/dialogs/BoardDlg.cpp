/*
 * Builds the frame shared by the numbered popups and then fills in what the id calls for. The id
 * alone selects scale, titles, buttons and content, through the predicates below, so a new id has
 * to be sorted into them. `init` hangs the board on the scene and runs the building steps in a
 * fixed order: the box sets the size that the buttons are placed by, and content comes last
 * because for some ids it removes the board again. Button presses return through
 * `boardMenuCallBack`.
 */
#include "dialogs/BoardDlg.h"

#include "activities/TreasureMap.h"
#include "dialogs/Billing.h"
#include "dialogs/DialogUi.h"
#include "dialogs/Purchases.h"
#include "foundation/Convertor.h"
#include "foundation/DataMgr.h"
#include "foundation/Edition.h"
#include "foundation/Global.h"
#include "foundation/JniMgr.h"
#include "hud/UIManager.h"
#include "play/Fort.h"
#include "play/PlayerManager.h"
#include "play/SceneManager.h"

using namespace engine;

namespace {

constexpr int kMenuTag = 99;
// The highest item index that a purchase result can carry, counted from `kDlgPurchaseResult`.
constexpr int kLastShopItem = 301;
constexpr float kPopStepSeconds = 0.15f;
constexpr float kUnlockIconWidth = 32;

bool isNextRoom(int id) {
    return isAnyOf(id, kDlgNextRoom1, kDlgNextRoom2, kDlgNextRoom3);
}

bool isItemPackOffer(int id) {
    return isAnyOf(id, kDlgZbPackOffer, kDlgWzPackOffer, kDlgBwPackOffer, kDlgFirstTopUpOffer);
}

bool isOffer(int id) {
    return isItemPackOffer(id) || isAnyOf(id, kDlgGoldOffer, kDlgDiamondOffer, kDlgMonthCardOffer);
}

bool isPrompt(int id) {
    return isAnyOf(id, kDlgExchangeTooPoor, kDlgExchangeConfirm, kDlgPhoneNeeded, kDlgRoomNeedsCoins,
                   kDlgShopNeedsDiamonds, kDlgExitGame, kDlgLeaveRoom, kDlgRoomOutgrown, kDlgWheelNeedsCoupons,
                   kDlgWheelNoSpins, kDlgWheelPrize, kDlgGoodComment, kDlgRoomNeedsLevel, kDlgPhoneAccepted,
                   kDlgTowerSkipWait, kDlgFragmentFused, kDlgEggNeedsDiamonds, kDlgEggLocked, kDlgSubNeedsFragment,
                   kDlgSubLocked, kDlgVideoReward, kDlgTowerRoomLimit, kDlgTreasureConsolation, kDlgTreasureCell,
                   kDlgTreasureFinished, kDlgTreasureLocked);
}

// Open-ended upwards, so an id added above `kDlgPurchaseResult` gets the frame of a result without
// being listed here.
bool isResult(int id) {
    return id >= kDlgPurchaseResult || id == kDlgFreeMoney;
}

bool dimsTheScene(int id) {
    return isNextRoom(id) ||
           isAnyOf(id, kDlgTowerAward, kDlgTowerSkipWait, kDlgFragmentFused, kDlgSubNeedsFragment, kDlgTowerRoomLimit);
}

// For offers this counts only while the pay prompt mode is off; otherwise `placeButtons` takes its
// offer branch first and the cancel button stays hidden.
bool hasCancel(int id) {
    return isOffer(id) || isAnyOf(id, kDlgNextRoom2, kDlgNextRoom3, kDlgExitGame, kDlgLeaveRoom, kDlgTowerSkipWait,
                                  kDlgTowerRoomLimit, kDlgPromotion);
}

/// Elsewhere the X is transparent, but it still closes the board.
bool showsX(int id) {
    return id < kDlgDoubleGunTrial ||
           isAnyOf(id, kDlgExchangeConfirm, kDlgPhoneNeeded, kDlgRoomNeedsCoins, kDlgShopNeedsDiamonds, kDlgGoodComment,
                   kDlgPhoneAccepted, kDlgSubNeedsFragment);
}

// Both buttons are built for each board, even where cancel stays hidden, so a cancel title is
// always needed. The default is the one that the next-room boards show.
struct ButtonTitles {
    const char* ok;
    const char* cancel = "ui_stay_here.png";
};

ButtonTitles buttonTitles(int id) {
    if (isNextRoom(id) || id == kDlgTowerRoomLimit) return {"ui_goto_next.png"};
    if (isOffer(id)) {
        const bool disguised = CGlobal::getSingleton().m_nPayPromptMode == kPayPromptDisguised;
        return {disguised ? "ui_btn_get.png" : "ui_buymoney.png", "ui_exit_cancel02.png"};
    }
    switch (id) {
        case kDlgExitGame: return {"ui_exit_return.png", "ui_exit_cancel.png"};
        case kDlgLeaveRoom: return {"ui_exit_returnUI.png", "ui_exit_cancel02.png"};
        case kDlgWheelPrize: return {"ui_click_get.png"};
        case kDlgGoodComment: return {"CommentBtnTit.png"};
        case kDlgTowerSkipWait: return {"ui_queding.png", "ui_exit_cancel02.png"};
        case kDlgEggLocked: return {"ui_btn_get.png"};
        case kDlgSubNeedsFragment: return {"GetFragBtnTit.png"};
        case kDlgTreasureCell: return {"ui_queding.png", "BtnLuckTit.png"};
        case kDlgPromotion: return {"ui_qwxz.png"};
        default: break;
    }
    // Reached by ids without a title of their own. Prompts, results and rewards get the confirming
    // title, the rest the "get" one.
    const bool confirms = isPrompt(id) || isResult(id) || isAnyOf(id, kDlgGift, kDlgTowerAward);
    return {confirms ? "ui_queding.png" : "ui_btn_get.png"};
}

float restScale(int id) {
    if (id == kDlgMonthCardResult) return 1.2f;
    // `&&` binds tighter than `||`: the month card offer rests at 1.1 in every edition, the item
    // packs only in TeVi.
    return id == kDlgMonthCardOffer || (isItemPackOffer(id) && edition.isTeVi()) ? 1.1f : 1.0f;
}

// Ordering a bullet needs no content on the board. With enough diamonds the purchase starts at
// once; otherwise this board gives way to a diamond offer for the price. The board is removed
// before the offer is shown, so that clearing the dialog flag does not undo what the offer sets.
void orderBullet(int id, CBoardDlg& board) {
    const int price = billing::bulletPrice(id - kDlgBuyBullet);
    if (CDataMgr::instance().getSpendableDiamonds() >= price) {
        CJniMgr::purchase(id);
        return;
    }
    board.removeBoardDlg();
    CDataMgr::instance().m_nNeedDiamond = price;
    CUIManager::getSingletonPtr()->showBoardDlg(kDlgDiamondOffer);
}

}  // namespace

CBoardDlg* CBoardDlg::create(int id, double value) {
    auto* board = make<CBoardDlg>();
    board->init(id, value);
    return board;
}

// The id is stored before the building steps, which all read it. By the end the board may be off
// the scene again, because `createContent` removes it for some ids.
void CBoardDlg::init(int id, double value) {
    // A loop, because a board that closes may open another.
    while (auto* open = CGlobal::screen(kTagBoardDlg)) open->removeFromParent();
    CGlobal::sceneRoot()->addChild(this, kTagBoardDlg, kTagBoardDlg);
    addTouchDispatcher();
    // Set after the old board has gone, and only in a room. `removeBoardDlg` clears it again.
    if (CSceneManager::getSingletonPtr()->m_bInGame) CDataMgr::instance().m_bDialogOpen = true;
    m_nId = id;

    popIn();
    createBox();
    createButtons();
    placeButtons();
    createContent(value);
}

void CBoardDlg::popIn() {
    const float ratio = Convertor::m_fEqualRatio;
    const float rest = restScale(m_nId);
    const auto to = [=](float scale) { return scaleTo(kPopStepSeconds, scale * ratio); };
    setPosition(Convertor::m_curSize.center());
    setScale(0);
    // Grows from nothing and overshoots twice before it settles. A rest scale of 1 passes through
    // 1.2, 1, 1.15 and 1, each times the window's ratio, in 0.6 seconds.
    run(sequence(to(rest + 0.2f), to(rest), to(rest + 0.15f), to(rest)));
}

void CBoardDlg::createBox() {
    if (dimsTheScene(m_nId)) {
        // Centred, and larger on small windows, so that it covers the whole window however small the board is.
        const float scale = 2 / std::min(Convertor::m_fEqualRatio, 1.0f);
        // The layer inherits the board's scale. At a ratio of 0.5 its own scale is 4, which comes
        // out as twice the window once the board rests at 1; the negative offset keeps it centred
        // on the board.
        addColorLayer(this, shade(200)).scale(scale).at(Convertor::m_curSize.center() * -scale);
    }
    Size half;
    if (edition.isTeVi() || edition.isMo()) {
        half =
            addHalves(this, "ui_shopbox.png", {}, edition.isMo() ? Halves::Mirrored::kLeft : Halves::Mirrored::kRight)
                .size;
    }
    // The art is one half, drawn a second time mirrored, so only the width doubles. Buttons and
    // titles are placed from the centre by this size.
    m_boxSize = {2 * half.width, half.height};

    if (isNextRoom(m_nId)) {
        // The finger follows the OK button, which `placeButtons` moves to x = 100 when there is a
        // cancel button beside it.
        addFinger(this).anchor(0.5f, 0).at(hasCancel(m_nId) ? 100 : 0, -half.height / 2).scale(1.2f).z(3);
    }
}

void CBoardDlg::createButtons() {
    const auto [w, h] = m_boxSize;
    const auto handler = [this](Node* sender) { boardMenuCallBack(sender); };
    const ButtonTitles titles = buttonTitles(m_nId);
    const bool comment = m_nId == kDlgGoodComment;

    auto menu = addMenu(this).z(1).tag(kMenuTag);
    m_pTouchTarget = menu;
    auto ok = addOkButton(menu, titles.ok, handler).tag(kOk).at(0, -h / 2);
    // Starts hidden. `placeButtons` or `offerBulletUnlock` shows it where the board has a second
    // choice.
    auto cancel = addOkButton(menu, titles.cancel, handler).tag(kCancel).at(-100, -h / 2).hidden();
    auto close = addButton(menu, "X.png", "", handler).tag(kClose).scale(0.9f).anchor(1, 1);
    close.at(w / 2 + (comment ? 30 : 10), h / 2 - 2).opacity(showsX(m_nId) ? 255 : 0);
    if (edition.isTeVi()) {
        ok.at(-10, -h / 2 + 5).scale(0.8f);
        cancel.at(-90, -h / 2 + 5).scale(0.8f);
        close.at(comment ? Vec2{w / 2 + 40, h / 2 - 2} : Vec2{w / 2 + 20, h / 2 + 20});
    }
    m_pOkButton = ok;
    m_pCancelButton = cancel;
    m_pCloseButton = close;
}

// Adjusts the default layout, and the first matching branch wins. Results come first, then offers
// under an active pay prompt mode, then boards with a cancel button. A treasure cell is not in
// `hasCancel`, which is how it gets to its own branch.
void CBoardDlg::placeButtons() {
    const auto [w, h] = m_boxSize;
    const enPayPromptMode payPromptMode = CGlobal::getSingleton().m_nPayPromptMode;
    if (isResult(m_nId)) {
        m_pOkButton->setPosition(0, -0.35f * h - 30);
        addSprite(this, m_nId == kDlgMonthCardResult ? "text_ykjl.png" : "text_gxhd.png")
            .at(0, 0.35f * h + (edition.isTeVi() ? 70 : 20));
    } else if (isOffer(m_nId) && payPromptMode > kPayPromptOff) {
        m_pOkButton->setPosition(0, -h / 2);
        // Under a pay prompt the X moves to the left edge. In the disguised mode it waits a second
        // and then takes another to fade in; in the other modes it is opaque at once.
        m_pCloseButton->setPosition(-w / 2 + 30, h / 2 - 2);
        if (payPromptMode == kPayPromptDisguised) {
            m_pCloseButton->run(sequence(delay(1), fadeIn(1)));
        } else {
            m_pCloseButton->setOpacity(255);
        }
    } else if (hasCancel(m_nId)) {
        // Only x changes, since the height set in `createButtons` depends on the edition.
        m_pOkButton->setPosition(100, m_pOkButton->y());
        m_pCancelButton->setVisible(true);
    } else if (m_nId == kDlgTreasureCell) {
        offerBulletUnlock();
    }
}

/// The cancel button of a treasure cell buys the raised bullet type, if the player does not own it yet.
void CBoardDlg::offerBulletUnlock() {
    const int type = CUIManager::getSingletonPtr()->m_pTreasureMap->m_nKindWon;
    // The range check has to come first, because `type` indexes the lock array: only 1 to 9 get
    // that far. For a type already owned the board keeps its single OK button.
    if (!billing::isBulletItem(kItemBulletBase + type) || !CDataMgr::player().bBulletLocked[type]) return;

    const bool te = edition.isTeVi();
    m_pOkButton->setPosition(-90, -m_boxSize.height / 2);
    // Reuses the cancel button, so a press arrives in `cancel`, which opens the buying board for
    // the same bullet type.
    auto unlock = place(m_pCancelButton).at(90, -m_boxSize.height / 2).visible(true);
    unlock->setBtnNamePos(0, te ? 12 : 10);
    // The diamond is drawn large for the submarine panel, which shows it at the same scale; here it is held to the
    // size that stays inside the button's end and clear of its title.
    addSprite(unlock, "TreasureJL02.png").at(te ? 45 : 30, 30).scale(0.4f).fitWidth(kUnlockIconWidth);
    addNumber(unlock, billing::bulletPrice(type), font::kShopNumber).at(te ? 105 : 85, 32);
}

// The groups are tested before the single ids, and the first match returns. An id that matches
// nothing leaves an empty frame with its buttons.
void CBoardDlg::createContent(double value) {
    const int id = m_nId;
    if (isPrompt(id)) return createPrompt(id);
    if (isNextRoom(id)) return createNextMapPrompt(id);
    if (isItemPackOffer(id)) return createZBPackDialog(id);
    if (billing::isBulletItem(id)) return orderBullet(id, *this);
    // Bounded above, unlike `isResult`, so that the index handed on stays between 0 and
    // `kLastShopItem`.
    if (id >= kDlgPurchaseResult && id <= kDlgPurchaseResult + kLastShopItem) {
        return createPurchaseResult(id - kDlgPurchaseResult, value);
    }
    switch (id) {
        // This id and the next stand for actions: the board is removed at once and the action runs
        // without waiting for a button.
        case kDlgBuyTurntable:
            removeBoardDlg();
            purchases::buyTurntable();
            break;
        case kDlgDoubleGunTrial:
            removeBoardDlg();
            CPlayerManager::getSingleton().getPlayer(kSeatPlayer)->startDoubleGunTrial();
            break;
        case kDlgGoldOffer: createGetMoneyBuy(); break;
        case kDlgDiamondOffer: createGetDiamondBuy(); break;
        case kDlgMonthCardOffer: createZBPackDialog(); break;
        case kDlgGift:
        case kDlgTowerAward: createShowReward(id); break;
        case kDlgFreeMoney: createFreeMoney(); break;
        case kDlgPromotion: createPromoAD(); break;
        default: break;
    }
}

// The anchor is the top centre, so `aboveTop` is the distance from the box's upper edge to the
// title's: 0 aligns them, and a negative value moves the title inside.
Placed<Sprite> CBoardDlg::addTitle(std::string_view frame, float x, float aboveTop) {
    return addSprite(this, frame).anchor(0.5f, 1).at(x, m_boxSize.height / 2 + aboveTop);
}

// `boardMenuCallBack` goes on reading `m_nId` after this call, so the board has to outlive its
// removal from the scene until the press is handled. What has to happen on every way out belongs
// in `onExit`, since a newer board takes this one down without coming through here.
void CBoardDlg::removeBoardDlg() {
    // These three lie over a panel that stays open.
    if (!isAnyOf(m_nId, kDlgTowerSkipWait, kDlgFragmentFused, kDlgSubNeedsFragment)) {
        CDataMgr::instance().m_bDialogOpen = false;
    }
    removeFromParent();
}
