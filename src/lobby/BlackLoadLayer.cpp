#include "lobby/BlackLoadLayer.h"

#include "activities/SubmarineUI.h"
#include "dialogs/DialogUi.h"
#include "foundation/Convertor.h"
#include "foundation/DataMgr.h"
#include "foundation/Edition.h"
#include "foundation/UIButton.h"
#include "foundation/Ui.h"
#include "hud/UIManager.h"
#include "lobby/ClassicalMode.h"
#include "play/Fort.h"
#include "play/PlayerManager.h"

using namespace engine;

namespace {

constexpr int kDimOpacity = 200;
constexpr float kFingerScale = 1.2f;

/// The steps during which the game's other controls know that a lesson is running.
bool isLesson(enBlackLoadType type) {
    return (type >= kTeachBarrage && type <= kTeachSubmarine) || type == kTeachGoldEgg;
}

/// A point counted in design pixels from the middle of the window's bottom edge.
Vec2 fromBottomMiddle(float x, float y) {
    return Vec2(Convertor::m_tCenterPt.x, 0) + Vec2(x, y) * Convertor::m_fEqualRatio;
}

Placed<Sprite> pointAt(Node* control, Vec2 travel = {0, 50}) {
    return addFinger(control, travel).anchor(0.5f, 0).at(control->center() + Vec2(-10, 20)).scale(kFingerScale).z(1);
}

CFort* playerFort() {
    return CPlayerManager::getSingleton().getPlayer(kSeatPlayer);
}

/// The first button under a node that carries the tag, in drawing order.
CUIButton* findButton(Node* root, int tag) {
    for (Node* child : root->children()) {
        if (auto* button = dynamic_cast<CUIButton*>(child); button && button->tag() == tag) return button;
        if (CUIButton* found = findButton(child, tag)) return found;
    }
    return nullptr;
}

/// The chooser hangs on the main cannon, which stands aside while a second one is out.
float chooserShift() {
    return CDataMgr::player().m_bDoubleGun && !playerFort()->isBusy() ? 38 : 0;
}

}  // namespace

BlackLoadLayer* BlackLoadLayer::create(enBlackLoadType type) {
    auto* layer = make<BlackLoadLayer>(type);
    return layer->init() ? layer : nullptr;
}

bool BlackLoadLayer::init() {
    if (!CNoTouchLayer::init()) return false;
    sheet::kTeach.load();
    addTouchDispatcher();
    place(m_pDimLayer).opacity(kDimOpacity).visible(true);
    m_pTouchTarget = m_pMenu = addMenu(m_pDimLayer).z(2);

    CDataMgr& data = CDataMgr::instance();
    if (m_type != kTeachGoButton) data.m_nEduNext = m_type;
    if (isLesson(m_type)) data.m_bEduOn = true;

    switch (m_type) {
        case kTeachGoButton: teachGoButton(); break;
        case kTeachBarrage: teachBarrage(); break;
        case kTeachPowerBar: teachPowerBar(); break;
        case kTeachBullet: teachBullet(); break;
        case kTeachAim: teachSkill("MenuBtn_Aim.png", kHudSkillAim, -120); break;
        case kTeachFreeze: teachSkill("MenuBtn_Freeze.png", kHudSkillFreeze, 0); break;
        case kTeachSpeed: teachSkill("MenuBtn_Speed.png", kHudSkillSpeed, 120); break;
        case kTeachSubmarine: teachSubmarine(); break;
        case kTeachSubmarineUnlock: teachSubmarineUnlock(); break;
        case kTeachGoldEgg: teachGoldEgg(); break;
        default: break;
    }
    return true;
}

void BlackLoadLayer::onExit() {
    CNoTouchLayer::onExit();
    // The barrage and the egg lead on to a panel, which gives the play area back itself; with no step begun there is
    // nothing to give back.
    const int step = CDataMgr::instance().m_nEduNext;
    if (step != kTeachNone && step != kTeachGoButton && step != kTeachBarrage && step != kTeachGoldEgg) {
        CDataMgr::player().m_bPlayTouch = true;
    }
}

Placed<MenuItem> BlackLoadLayer::addHudCopy(const char* name, enHudButton tag) {
    return addItem(m_pMenu, name, [](Node* sender) { CUIManager::getSingletonPtr()->menuCallback(sender); })
        .tag(tag)
        .scale(Convertor::m_fEqualRatio);
}

void BlackLoadLayer::teachGoButton() {
    const float r = Convertor::m_fEqualRatio;
    auto* item = MenuItem::create(picture("gotoButton0.png"), picture("gotoButton1.png"),
                                  [](Node*) { ClassicalMode::getSingletonPtr()->goGame(); });
    auto button = add(m_pMenu, item).tag(ClassicalMode::kGoButton).at(fromBottomMiddle(300, 55)).scale(0.7f * r);
    auto finger =
        addSprite(m_pDimLayer, "icofinger.png").at(fromBottomMiddle(330, 55)).rotation(135).scale(1.5f * r).z(3);
    if (edition.isTeVi()) {
        button.at(fromBottomMiddle(375, 55));
        finger.at(fromBottomMiddle(400, 50));
    } else if (edition.is(Edition::kSuRes)) {
        button.at(Convertor::m_curSize.width - 100 * r, 55 * r).scale(r).rotation(-25);
        finger.at(button->position());
    } else {
        // The bar that these share with the others puts their go button short of the copy's own place, which would
        // leave the lit copy beside the real one: it covers the real one, the finger as far to its right as given.
        button.at(m_pMenu->toLocal(ClassicalMode::getSingletonPtr()->goButtonCentre()));
        finger.at(m_pDimLayer->toLocal(button->toWorld(button->center())) + Vec2(30 * r, 0));
    }
    finger->run(forever(bob({0, -27.5f * r}, 2)));
}

void BlackLoadLayer::teachBarrage() {
    auto speaker = addHudCopy("Speaker.png", kHudSpeaker).anchor(0, 0);
    auto finger = pointAt(speaker->normalImage());
    // Its place left of the middle of a button in the window's corner would hang the finger out of the window.
    if (const float outside = -finger->worldBounds().minX(); outside > 0) {
        finger.at(finger->position() + Vec2(outside / speaker->scale(), 0));
    }
    addSprite(speaker, "barrageTeach.png").atFraction(4, 2).scale(1.3f);
}

void BlackLoadLayer::teachPowerBar() {
    auto lucky = addHudCopy("Lucky_001.png", kHudTurnTable);
    lucky.at(edition.isTeVi() ? fromBottomMiddle(304, 44) : fromBottomMiddle(314, 42));
    lucky->normalImage()->run(forever(animate("Lucky")));
    addSprite(lucky, "FirstPowerTit.png").atFraction(0.25f, 3.5f).scale(1.2f);
    pointAt(lucky);
}

void BlackLoadLayer::teachBullet() {
    const float r = Convertor::m_fEqualRatio;
    // The chooser's own buttons lie under the dimming. Its menu joins the scene after this layer has registered,
    // so it is asked first and they work.
    playerFort()->unlockBullet(false);

    const Vec2 card = fromBottomMiddle((edition.isTeVi() ? -88 : -103) + chooserShift(), 184);
    m_pHighlight = addSprite(m_pDimLayer, "uishop_003.png").at(card).scale(r).color(grey(180));
    addSprite(m_pHighlight, "Bullet_FeiDan_001.png").centered().scale(0.5f).z(2);
    addSprite(m_pHighlight, "bulletTit_02.png").atFraction(0.5f, 0.3f);
    addSprite(m_pHighlight, "bulletTeach.png").atFraction(0.5f, 2.5f).scale(1.2f);
    addText(m_pHighlight, localText("BullFreeTit"), "Arial", 20).atFraction(0.5f, 0.1f).stroke(kBlack).z(2);
    m_pFinger = addFinger(m_pDimLayer).anchor(0.5f, 0).at(card + Vec2(0, 30 * r)).scale(kFingerScale).z(1);
}

void BlackLoadLayer::switBullScene() {
    if (!m_pHighlight) return;
    m_pHighlight->removeFromParent();
    m_pHighlight = nullptr;

    const float r = Convertor::m_fEqualRatio;
    m_pCloseHint = addSprite(m_pDimLayer, "btn_close.png").at(fromBottomMiddle(311 + chooserShift(), 254)).scale(r);
    addSprite(m_pCloseHint, "closeBullet.png").atFraction(0.15f, 2.5f).scale(1.2f);
    m_pFinger->setPosition(m_pCloseHint->position() + Vec2(0, 50 * r));
}

void BlackLoadLayer::teachSkill(const char* name, enHudButton tag, float offsetX) {
    const auto [w, h] = Convertor::m_curSize;
    const float r = Convertor::m_fEqualRatio;
    auto skill = addHudCopy(name, tag).at(w / 2 + offsetX * r, h - 40 * r);
    pointAt(skill, {50, 0}).at(skill->center() - Vec2(70, 0)).rotation(-90);

    auto title = addSprite(this, "SkillEduTit.png").at(w / 2, h - 150 * r).scale(1.5f * r);
    addSprite(title, name).atFraction(0.46f, 0.85f).scale(0.5f);
}

void BlackLoadLayer::teachSubmarine() {
    auto submarine = addHudCopy("SubmairIcon.png", kHudSubmarine).anchor(1, 0).at(Convertor::m_curSize.width, 0);
    pointAt(submarine->normalImage());
    addSprite(submarine, "edu_uiTit.png").atFraction(-3.2f, 2.5f);
}

void BlackLoadLayer::teachSubmarineUnlock() {
    const float r = Convertor::m_fEqualRatio;
    CSubmarineUI* panel = CUIManager::getSingletonPtr()->m_pSubmarineUI;
    const auto toPanel = [](Node* sender) { CUIManager::getSingletonPtr()->m_pSubmarineUI->menuCallback(sender); };

    auto unlock = addOkButton(m_pMenu, "BtnLuckTit.png", toPanel).tag(CSubmarineUI::kTagMain);
    unlock.at(Convertor::m_tCenterPt - Vec2(0, 130 * r)).scale(r);
    // The panel's own unlock button stands left of the window's middle: the lit copy covers it, not half of it.
    if (CUIButton* own = findButton(panel, CSubmarineUI::kTagMain))
        unlock.at(m_pMenu->toLocal(own->toWorld(own->center())));
    unlock->setBtnNamePos(10, 0);
    unlock->setNameScale(0.7f);
    addSprite(unlock, "edu_subopen.png").atFraction(0.6f, 2.5f).scale(1.2f);
    pointAt(unlock);

    addButton(m_pMenu, "returnUiBtn.png", "returnUiBtn.png", toPanel)
        .tag(CSubmarineUI::kTagReturn)
        .at(Convertor::m_curSize.point(0.05f, 0.95f))
        .scale(r)
        .z(10);
}

void BlackLoadLayer::teachGoldEgg() {
    auto egg = addHudCopy("shop_btn_egg.png", kHudGoldEgg).at(Convertor::m_curSize.point(0.15f, 0.93f));
    pointAt(egg).atFraction(0.5f, -1.5f).flipY();
    addSprite(this, "UIRPEduTit.png").atFraction(0.5f, 0.7f).scale(1.3f * Convertor::m_fEqualRatio);
}
