/*
 * Builds the bullet chooser, a row of cards with one for each bullet type, above the cannon or on
 * the treasure map, and keeps the cards in step with the player's data. initUnlockUI comes first:
 * through the list it calls createScrollItems, which fills m_cards, and the refreshing methods use
 * those cards unchecked. A tapped card comes back through scrollItemTouchEvent, which either
 * switches the cannon's bullet or opens the buying board. Locks, levels and the current type are
 * read afresh from CDataMgr::player(), so after a change there the matching refresh has to run.
 */
#include "dialogs/UnlockBulletScorll.h"

#include "activities/TreasureMap.h"
#include "dialogs/Billing.h"
#include "dialogs/BoardDlgId.h"
#include "dialogs/BulletKinds.h"
#include "foundation/ActionManager.h"
#include "foundation/Convertor.h"
#include "foundation/DataMgr.h"
#include "foundation/Edition.h"
#include "foundation/Global.h"
#include "foundation/SoundManager.h"
#include "foundation/Ui.h"
#include "hud/UIManager.h"
#include "play/Fort.h"
#include "play/PlayerManager.h"

using namespace engine;

namespace {

enum Tag : int {
    kLeftArrow = 10,
    kRightArrow = 11,
    kLeftHalf = 12,
    kRightHalf = 13,
    kFinger = 14,
    kClose = 15,
    kGuide = 16,
};

// Also the place in the row where the second page starts, as gotoPosById takes it.
constexpr int kCardsPerPage = 5;
constexpr Color kLockedTint = grey(100);

// Can be null; initUnlockUI and scrollItemTouchEvent check for that before they go on.
CFort* playerFort() {
    return CPlayerManager::getSingleton().getPlayer(kSeatPlayer);
}

/// The locked type that the finger recommends: the first while the treasure maps are barely begun, later the one
/// that they have raised most. 0 when nothing is locked.
int recommendedType() {
    const auto& player = CDataMgr::player();
    // On the first map with fewer than two cells drawn.
    const bool barelyBegun = player.nDrawMapId == 1 && player.m_nDrawMapNum < 2;
    int chosen = kBulletNet;
    for (int type = kBulletRicochet; type < kBulletTypeCount; ++type) {
        if (!player.bBulletLocked[type]) continue;
        if (barelyBegun) return type;
        // A tie goes to the later type: locked types at levels 3, 5 and 5 give the last of them,
        // if the net's level is no higher.
        if (player.nBulletLevel[type] >= player.nBulletLevel[chosen]) chosen = type;
    }
    return chosen;
}

}  // namespace

// The chooser mode alone decides whose chooser is meant; in other modes there is none.
CUnlockBulletScorll* CUnlockBulletScorll::current() {
    switch (CGlobal::getSingleton().m_nBulletChooserMode) {
        case kChooserOnCannon: return playerFort()->m_pUnlockScorll.get();
        case kChooserOnTreasureMap: return CUIManager::getSingletonPtr()->m_pTreasureMap->m_pUnlockScorll.get();
        default: return nullptr;
    }
}

CUnlockBulletScorll::~CUnlockBulletScorll() {
    if (m_parts.empty()) return;
    // The parts hang on the parent that initUnlockUI was given, not on this object, so they have
    // to be taken off by hand. One that went with its parent is null by now. The sheet is unloaded
    // last, when the parts are gone.
    for (const auto& part : m_parts) {
        if (part) part->removeFromParent();
    }
    sheet::kSubmarine.unload();
}

void CUnlockBulletScorll::initUnlockUI(Node* parent, bool showFinger) {
    sheet::kSubmarine.load();
    CActionManager::addAction("SubUpEff", 8, 1.4f);
    if (!playerFort()) return;

    // The chooser mode must be set before this call. It fixes the place, scale and depth of the
    // parts, and createButtons reads the result.
    m_bOnCannon = CGlobal::getSingleton().m_nBulletChooserMode == kChooserOnCannon;
    const float scale = m_bOnCannon ? 1 : Convertor::m_fEqualRatio;
    // On the cannon the place is relative to the parent; on the map it is the middle of the
    // screen's width.
    const Vec2 centre = m_bOnCannon ? Vec2{0, 120} : Vec2{Convertor::m_curSize.width / 2, 60 * scale};
    const int z = m_bOnCannon ? 0 : 100;
    const Halves back = addHalves(parent, "ui_barr_bg.png", centre);
    m_parts.emplace_back(back.left.scale(scale).z(z).tag(kLeftHalf));
    m_parts.emplace_back(back.right.scale(scale).z(z).tag(kRightHalf));
    m_parts.emplace_back(createButtons(parent, centre, scale).z(z));

    // The list is a child of the right half but starts 255 points left of the centre line. Being
    // 510 wide, it is centred over both halves, and it disappears with the right one.
    m_pList = add(back.right, CUIScorllList::createScrollList(510, 190, 10, 20)).at(-255, m_bOnCannon ? 65 : 60).z(z);
    // reloadData calls back into this object for the cards, so the delegate must be set first. The
    // three steps after it need those cards.
    m_pList->setDelegate(this);
    m_pList->reloadData();
    if (showFinger) pointAtNextPurchase();
    refreshSelectLockFort();
    updataBulletLabel();
}

// While the player is being taught, the arrows and the close button are disabled, which leaves the
// guide button as the one that works. setEduBtn later turns that round.
Placed<Menu> CUnlockBulletScorll::createButtons(Node* parent, Vec2 centre, float scale) {
    const bool teaching = CDataMgr::instance().m_bEduOn;
    const auto handler = [this](Node* sender) { menuCallback(sender); };
    auto menu = addMenu(parent).tag(kMenuTag);

    for (const Tag tag : {kLeftArrow, kRightArrow}) {
        // Makes a new node at each call, one for each of the item's two states.
        const auto arrow = [=] { return place(picture("arrow.png")).flipX(tag == kRightArrow); };
        auto item = add(menu, MenuItem::create(arrow(), arrow().color(kLockedTint), handler)).tag(tag);
        item.at(centre + Vec2{tag == kLeftArrow ? -280 : 280, 0} * scale).scale(0.6f * scale)->setEnabled(!teaching);
    }
    // On the treasure map there is no close button and its pointer stays null.
    if (m_bOnCannon) {
        m_pCloseButton = addItem(menu, "btn_close.png", handler).tag(kClose).at(310, 190);
        m_pCloseButton->setEnabled(!teaching);
    }
    if (teaching) {
        // It lies unseen over the card of the first bullet type.
        m_pGuideButton = addItem(menu, "uishop_003.png", handler).tag(kGuide).opacity(0);
        m_pGuideButton->setPosition(edition.isTeVi() ? -88 : -102, 120);
    }
    return menu;
}

void CUnlockBulletScorll::createScrollItems(CUIScorllList* list) {
    for (int type = 0; type < kBulletTypeCount; ++type) {
        auto* item = CUIScrollItem::create();
        auto face = addSprite(item, "uishop_003.png").tag(type);
        // The list places and hit-tests cards by this size, so it is set before addItem.
        item->setSize(face->size());

        const auto& look = kBulletKinds[type].onCard;
        // Called twice with the same result: one picture stays, and its hidden twin grows out of
        // it when the card is chosen.
        const auto addBullet = [&] {
            return addSprite(face, look.frame).scale(look.scale).atFraction(0.5f, type == kBulletRocket ? 0.35f : 0.5f);
        };
        const int price = billing::bulletPrice(type);
        // File numbers start at 1, so type 0 uses bulletTit_01.png.
        addSprite(face, format("bulletTit_0%d.png", type + 1)).atFraction(0.5f, 0.86f).scale(0.9f).color(kYellow).z(2);
        addSprite(face, "text_getcoins.png").atFraction(0.5f, 0.7f).scale(0.45f).z(2);
        m_cards[type] = {
            .face = face,
            .picture = addBullet().z(1),
            .pulse = addBullet().z(1).hidden(),
            .unlockedMark = addSprite(face, "text_unlocked.png").atFraction(0.5f, 0.15f).scale(0.75f).z(2),
            .price = addLabel(face, price > 0 ? format("D%d", price) : "", font::kScore)
                         .atFraction(0.5f, 0.2f)
                         .scale(0.55f)
                         .z(2),
            .power = addLabel(face, "0%", font::kBulletPower).atFraction(0.5f, 0.6f).scale(0.6f).z(2),
        };
        list->addItem(item, type);
    }
    // A single frame serves all the cards; it stands on none until markChosen adds it to one.
    m_pSelectFrame = place(picture("ui_FortSeclect.png")).anchor(1, 1);
}

void CUnlockBulletScorll::pointAtNextPurchase() {
    const int type = recommendedType();
    if (type == kBulletNet) return;
    addFinger(m_cards[type].face).at(45, 90).z(2).tag(kFinger);
    // Types from 5 on stand on the second page, where the finger would be out of sight.
    if (type >= kCardsPerPage) m_pList->gotoPosById(kCardsPerPage);
}

// Redraws each card from the player's locks and current type. It has to run after either changes,
// because the cards do not follow by themselves.
void CUnlockBulletScorll::refreshSelectLockFort() {
    const auto& player = CDataMgr::player();
    if (m_bOnCannon && playerFort()->m_pLockBtn) playerFort()->m_pLockBtn->setVisible(false);

    for (int type = 0; type < kBulletTypeCount; ++type) {
        const stCard& card = m_cards[type];
        const bool chosen = type == player.CurBulletType;
        // The current type and the net count as owned whatever their lock flags say.
        const bool owned = chosen || type == kBulletNet || !player.bBulletLocked[type];
        card.face->setColor(owned ? kWhite : kLockedTint);
        card.picture->setColor(owned ? kWhite : kLockedTint);
        card.unlockedMark->setVisible(owned);
        card.price->setVisible(!owned);
        // The finger points at something to buy, so it goes once the card is owned.
        if (owned) card.face->removeChildByTag(kFinger);
        if (chosen) markChosen(card);
    }
}

void CUnlockBulletScorll::markChosen(const stCard& card) {
    // Taken from the still picture, because an earlier run leaves the pulse at twice the size.
    // From 0.8 the pulse grows to 1.6 while it fades.
    const float scale = card.picture->scale();
    card.pulse->stopAllActions();
    place(card.pulse).visible(true).scale(scale).run(together(scaleTo(0.6f, 2 * scale), fadeOut(0.6f)));
    add(card.face, m_pSelectFrame).at(edition.isTeVi() ? Vec2{92, 115} : Vec2{82, 110}).z(3);
}

void CUnlockBulletScorll::updataBulletLabel() {
    for (int type = 0; type < kBulletTypeCount; ++type) {
        // The gain over the basic power: a level of 5 on a base of 20 reads +25%.
        const int power = money::add(CDataMgr::player().nBulletLevel[type], kBulletBasePower[type]);
        m_cards[type].power->setText(format("+%d%%", power));
    }
}

// With `all`, the first page's cards from the rocket on that are below their highest level are
// marked; otherwise just the type that the last draw raised, if there was one. The sound plays in
// each case.
void CUnlockBulletScorll::updateLevelEffect(bool all) {
    if (all) {
        for (int type = kBulletRocket; type < kCardsPerPage; ++type) {
            if (CDataMgr::player().nBulletLevel[type] < kBulletKinds[type].maxLevel) markLevelUp(type, true);
        }
    } else if (const int type = CUIManager::getSingletonPtr()->m_pTreasureMap->m_nKindWon; type != kBulletNet) {
        // The effect would otherwise run on a card that is out of view.
        if (type >= kCardsPerPage) m_pList->gotoPosById(kCardsPerPage);
        markLevelUp(type, false);
    }
    CSoundManager::getSingleton().playEffect(kSoundUpgrade);
}

void CUnlockBulletScorll::markLevelUp(int type, bool wholeMap) {
    Node* card = m_cards[type].face;
    // The numbers change as an effect ends, so the old power stays readable while it plays. All
    // three effects finish this way, and the repeated update gives the same text. The callback
    // holds this object, which is why the destructor takes the cards down.
    const Action removeEffect = sequence(call([this] { updataBulletLabel(); }), removeSelf());
    addSprite(card, "SubUpEff_001.png").centered().z(10).run(sequence(animate("SubUpEff"), removeEffect));
    addSprite(card, "SubBtnUpIcon.png")
        .atFraction(0.2f, 0.8f)
        .scale(0.8f)
        .z(10)
        .run(sequence(repeat(bob({0, 10}, 0.5f), 3), delay(0.5f), fadeOut(0.2f), removeEffect));

    // A whole map's gain is written as a plain +1, a single draw's as +1%.
    auto label = wholeMap ? addLabel(card, "+1", font::kAddMoney).color(kYellow)
                          : addLabel(card, "+1%", font::kBulletPower).color(kRed);
    label.atFraction(0.5f, 1).z(1000).run(sequence(moveBy(1.5f, {0, 20}), fadeOut(0.5f), removeEffect));
}

void CUnlockBulletScorll::setEduBtn() {
    // Either button may be missing: the close button on the treasure map, the guide button outside
    // teaching.
    if (m_pCloseButton) m_pCloseButton->setEnabled(true);
    if (m_pGuideButton) m_pGuideButton->setEnabled(false);
}

void CUnlockBulletScorll::scrollItemTouchEvent(CUIScrollItem* card) {
    CFort* fort = playerFort();
    // While the cannon is busy a tap changes nothing, not even the marks.
    if (!fort || fort->isBusy()) return;

    const int type = card->m_nId;
    if (type != kBulletNet && CDataMgr::player().bBulletLocked[type]) {
        // The buying boards' ids follow the order of the bullet types, so the type is simply
        // added.
        CUIManager::getSingletonPtr()->showBoardDlg(kDlgBuyBullet + type);
    } else {
        fort->changeBullet(static_cast<enBulletType>(type));
    }
    // Moves the frame to the new type after a switch. After the board has merely been opened, the
    // card still shows as locked.
    refreshSelectLockFort();
}

void CUnlockBulletScorll::menuCallback(Node* sender) {
    switch (sender->tag()) {
        case kLeftArrow: m_pList->gotoPosById(0); break;
        case kRightArrow: m_pList->gotoPosById(kCardsPerPage); break;
        // No member may be used after this call.
        case kClose: playerFort()->releaseUnLockScorll(); break;  // destroys this chooser
        case kGuide: takeFirstBullet(); break;
        default: break;
    }
}

void CUnlockBulletScorll::takeFirstBullet() {
    auto& locked = CDataMgr::player().bBulletLocked;
    if (locked[kBulletRocket]) {
        // Locks every type from kBulletRicochet on before the rocket is offered. This happens only
        // while the rocket itself is locked.
        std::fill(locked.begin() + kBulletRicochet, locked.end(), true);
        CUIManager::getSingletonPtr()->showBoardDlg(kDlgBuyBullet + int{kBulletRocket});
    }
    // Also for a player who owns it already, who would otherwise be left with no button that works.
    playerFort()->setBulletBtnEdu();
}
