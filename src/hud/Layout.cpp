/*
 * Builds the HUD's nodes on the play layer and then brings them in line with the saved game.
 * `init` runs the build steps in a fixed order, because later steps hang their nodes on menus that
 * earlier ones made. Buttons made here share one callback, which is handed the button pressed.
 * `restoreSavedState` comes last, since it writes to labels, icons and panels that must exist by
 * then.
 */
#include "activities/ActTowerTask.h"
#include "activities/SubmarineUI.h"
#include "activities/TreasureMap.h"
#include "hud/HudCommon.h"

using namespace engine;
using namespace hud;

namespace {

constexpr int kActivityPanelZ = 22;

// The lock is a child of its button and so takes on the button's scale. That is why the callers'
// values differ so much: 2.3 on the map button at 0.4 comes to 0.92, close to the 0.9 on the egg
// button at 1.
Placed<Sprite> addLock(Node* button, float scale) {
    return addSprite(button, "bullet_unlock.png").atFraction(0.5f, 0.6f).scale(scale).z(12);
}

}  // namespace

void CUIManager::init(Layer* layer) {
    m_pUILayer = layer;
    // Without a layer only the pointer is cleared; nothing is built.
    if (!layer) return;

    initSwimFish();
    initWaitSigns();
    initPlayerPanel();
    for (enPlayerID seat : kNpcSeats) initNpcPanel(seat);
    initLinkCannonHelp();
    initPlayerButtons();
    // The shop, corner and call activity buttons are added to this menu, so it has to exist before
    // their steps run.
    m_pMainMenu = addMenu(layer).tag(kHudTagMainMenu);
    initSubmarineButton();
    initShopButtons();
    initTowerButton();
    initActivityPanels();
    m_pEffectLayer = addNode(layer).z(1).tag(kHudTagEffectLayer);
    // As a child of the effect layer it slides and hides along with it; the negative z draws it
    // beneath the layer's other nodes.
    m_pEffectLayer2 = addNode(m_pEffectLayer).z(-1).tag(kHudTagEffectLayer2);
    if (gameConfig().isRedPacket) initRedPacketButton();
    initCornerButtons();
    initSkillButtons();
    initSpeaker();
    initCallActButton();
    initContest();
    initEffects();
    initLevelUpBoard();
    initNotable();
    initFreeMoneyRece();
    m_pGlassBreak = addSprite(layer, "glassbreak.png").opacity(0).z(-1);
    restoreSavedState();
}

// With no `image` the name's picture serves as the face too, as for the gift pack; the shop button
// has one of each. The callback holds `this`, so a button must not outlive the manager.
Placed<CUIButton> CUIManager::createButton(Node* menu, std::string_view name, enHudButton tag, std::string_view image) {
    return addButton(menu, image.empty() ? name : image, name, [this](Node* sender) { menuCallback(sender); }).tag(tag);
}

Placed<MenuItem> CUIManager::createItem(Node* menu, std::string_view image, enHudButton tag, Color pressedTint) {
    const auto handler = [this](Node* sender) { menuCallback(sender); };
    return addItem(menu, image, handler, pressedTint).tag(tag);
}

void CUIManager::initWaitSigns() {
    for (enPlayerID seat : kNpcSeats) {
        const bool onLeft = seat == kSeatLeft;
        // The sign is turned to read along its side of the window and stands 70 design units in
        // from the edge.
        m_seats[seat].waitSign = addSprite(m_pUILayer, "Text_WaitNewPlayer.png")
                                     .anchor(0.5f, 0)
                                     .scale(ratio())
                                     .rotation(onLeft ? 90 : 270)
                                     .at(onLeft ? windowPoint(0, 0.5f, {70, 0}) : windowPoint(1, 0.5f, {-70, 0}))
                                     .z(-10)
                                     .tag(kHudTagWaitSign + (seat - kSeatLeft))
                                     .hidden();
    }
}

void CUIManager::initShopButtons() {
    const float r = ratio();
    auto shop = createButton(m_pMainMenu, "MenuBtn_BuyCoin.png", kHudShop, "MenuBtn_normal.png");
    shop.anchor(1, 1).at(windowPoint(1, 1)).scale(0.7f * r)->playBtnEffect(CUIButton::kEffectPulse, 1.2f, 1.4f);
    addSprite(shop, "CallMinRing.png").centered().scale(0.6f).z(-1).run(spin(3, -360));

    m_pZbPackBtn = createButton(m_pMainMenu, "ZbPackTit.png", kHudGiftPack)
                       .anchor(1, 1)
                       .at(windowPoint(1, 1, {-10, -90}))
                       .scale(0.3f * r)
                       .hidden();
    // The face under the name stays that of the first pack, which would show through any other pack's name.
    m_pZbPackBtn->normalImage()->setOpacity(0);
    m_pZbPackBtn->pressedImage()->setOpacity(0);
    m_pZbPackBtn->playBtnEffect(CUIButton::kEffectPulse, 1.0f, 1.1f);
    setZBPackVisible();
}

void CUIManager::initActivityPanels() {
    // The scene root is not among the nodes that `sliders` lists, so hiding or sliding the HUD
    // leaves these panels alone.
    Node* root = CGlobal::sceneRoot();
    m_pTowerTask = add(root, CCActTowerTask::create()).z(kActivityPanelZ);
    m_pSubmarineUI = add(root, CSubmarineUI::create()).z(kActivityPanelZ);
}

void CUIManager::initCornerButtons() {
    const float r = ratio();
    auto map = createButton(m_pMainMenu, "TreasureMap.png", kHudTreasureMap);
    map.scale(0.4f * r).at(windowPoint(0, 1, {edition.isTe() ? 110.f : 90.f, -120}));
    map->playBtnEffect(CUIButton::kEffectPulse, 1.0f, 1.1f);
    // The same test as in `levelDataUpdate`, which sets the lock again later; change both
    // together. Stored levels 0 to 6, shown as 1 to 7, are locked.
    m_pMapLockIcon = addLock(map, 2.3f).visible(player().level <= 6);
    m_pTreasureMap = add(CGlobal::sceneRoot(), CTreasureMap::create()).z(kActivityPanelZ).hidden();

    auto egg = createButton(m_pMainMenu, "shop_btn_egg.png", kHudGoldEgg);
    egg.anchor(0, 1).at(windowPoint(0, 1, {90, edition.isTeVi() ? 0.f : -5.f})).scale(r);
    // bisFirstGoldEgg takes the lock away at any level; without it the lock stays through stored
    // level 7.
    m_pEggLockIcon = addLock(egg, 0.9f).visible(player().level <= 7 && !player().bisFirstGoldEgg);

    auto back = createButton(m_pMainMenu, "returnUiBtn.png", kHudReturn);
    back.anchor(0, 1).at(windowPoint(0, 0.98f)).scale((edition.isTeVi() ? 1.1f : 0.7f) * r);
}

void CUIManager::initSpeaker() {
    // Without barrage in the configuration there is neither menu nor button, so m_pSpeakerMenu has
    // to be tested before use, as `sliders` does.
    if (!gameConfig().isBarrage) return;
    m_pSpeakerMenu = addMenu(m_pUILayer).tag(kHudTagSpeakerMenu).hidden();
    m_pSpeakerBtn = createButton(m_pSpeakerMenu, "Speaker.png", kHudSpeaker).anchor(0, 0).scale(ratio()).hidden();
}

void CUIManager::initCallActButton() {
    auto button = createButton(m_pMainMenu, "CallActIcon.png", kHudCallActivity);
    m_pCallActBtn = button.anchor(0, 1).at(windowPoint(0, 1, {200, 0})).scale(0.9f * ratio());
    // Kept in a member because `moneyUpdate` writes the current count into it.
    m_pCouponLabel = addNumber(button, player().m_nCoupon.value(), font::kYellowNumber)
                         .atFraction(0.5f, 0.15f)
                         .scale(edition.isTeVi() ? 0.5f : 0.7f)
                         .z(4)
                         .tag(kHudTagCoupons);
    m_pCallActFinger = addFingerBelow(button).z(100);
}

void CUIManager::restoreSavedState() {
    refreshMoneyUI();
    // Sets the level label and both lock icons, which the panel and corner steps must have made.
    levelDataUpdate();
    initrandTime();
    if (player().nEnterUiNum > 0 && gameConfig().isRedPacket && player().nGetRPNum > 0) getRedPacket();
    TowerSurplusTime();
    FreeMRSurplusTime();
    if (edition.isFan()) reWzLbTime();
    initSubBtn();
    // Needs the panel from `initActivityPanels`.
    m_pSubmarineUI->setSubTreasureTime();
    if (player().isSubMarineEnd) {
        subGoPlay();
        getSubBox();
    }
}
