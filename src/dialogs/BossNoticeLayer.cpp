/*
 * Shows the double-gun help as a modal layer and starts the double gun once OK is pressed. init
 * builds the panel and the button hidden, so nothing appears until show is called with true. show
 * also switches the back-key owner and the touch dispatcher, and menuCallBack calls it again with
 * false so that both are handed back before the layer removes itself.
 */
#include "dialogs/BossNoticeLayer.h"

#include "dialogs/DialogUi.h"
#include "foundation/Convertor.h"
#include "foundation/DataMgr.h"
#include "foundation/Edition.h"
#include "foundation/Global.h"
#include "play/PlayerManager.h"

using namespace engine;

namespace {

constexpr int kOkTag = 5;

/// A finger that sweeps over an arc and back.
Placed<Sprite> addFingerArc(Node* parent) {
    auto arc = addSprite(parent, "icofinger_bk.png").scale(Convertor::m_fEqualRatio);
    // The curve steps are relative: the finger rises by lift, lands w to the right, and the second
    // curve takes it back by -w, so the endless loop does not drift.
    const float w = arc->width();
    const float lift = arc->height() + 30;
    addSprite(arc, "icofinger.png")
        .anchor(0.5f, 1)
        .flipY()
        .run(forever(sequence(bezierBy(1, {0, lift}, {w, lift}, {w, 0}), bezierBy(1, {0, lift}, {-w, lift}, {-w, 0}))));
    return arc;
}

}  // namespace

BossNoticeLayer* BossNoticeLayer::create() {
    return engine::create<BossNoticeLayer>();
}

bool BossNoticeLayer::init() {
    if (!CNoTouchLayer::init()) return false;
    const float ratio = Convertor::m_fEqualRatio;
    m_pDoubleGunPanel = addNode(this).hidden();
    addSprite(m_pDoubleGunPanel, "doubleGun_help.png").at(center() + Vec2{0, 150 * ratio}).scale(ratio);
    addFingerArc(m_pDoubleGunPanel).at(point(0.25f, 0.5f)).rotation(-45);
    addFingerArc(m_pDoubleGunPanel).at(point(0.75f, 0.5f)).rotation(45);

    m_pTouchTarget = addMenu(this);
    // The button hangs on the menu, not on the help panel, so show has to switch the two
    // separately.
    m_pOkButton = addOkButton(m_pTouchTarget, "ui_queding.png", [this](Node*) { menuCallBack(); })
                      .tag(kOkTag)
                      .scale((edition.isTeVi() ? 1 : 1.2f) * ratio)
                      .at(center() - Vec2{0, 150 * ratio})
                      .hidden();
    return true;
}

void BossNoticeLayer::show(bool shown, enHelpType type) {
    m_bShow = shown;
    m_nHelpType = type;
    m_pDimLayer->setVisible(shown);
    m_pDoubleGunPanel->setVisible(type == kDoubleGunHelp);
    m_pOkButton->setVisible(type == kDoubleGunHelp);
    setVisible(shown);
    CGlobal::getSingleton().m_nBackKeyLayer = shown ? kBackKeyHelp : kBackKeyPlay;
    if (shown) {
        addTouchDispatcher();
    } else {
        // Cleared here on hiding only; showing leaves the flag as it is.
        CDataMgr::instance().m_bDialogOpen = false;
        delTouchDispatcher();
    }
}

void BossNoticeLayer::menuCallBack() {
    show(false, m_nHelpType);
    // Nothing after this call reads a member, because the layer may no longer exist.
    removeFromParent();
    CPlayerManager::getSingleton().startDoubleGun();
    CDataMgr::player().DoubleGunHelp = 0;
    CDataMgr::player().m_bPlayTouch = true;
}
