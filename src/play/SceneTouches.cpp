// The player's fingers in the play area: they aim the cannon and hold its fire.

#include "dialogs/UnlockBulletScorll.h"
#include "foundation/DataMgr.h"
#include "foundation/Global.h"
#include "hud/UIManager.h"
#include "play/FishManager.h"
#include "play/Fort.h"
#include "play/PlayerManager.h"
#include "play/SceneManager.h"
#include "play/Weapons.h"

using namespace engine;

namespace {

CFort* playersFort() {
    return CPlayerManager::getSingleton().getPlayer(kSeatPlayer);
}

// Null when no chooser is open or it has no list, so callers test the result.
CUIScorllList* openChooser() {
    const CUnlockBulletScorll* chooser = playersFort()->m_pUnlockScorll.get();
    return chooser ? chooser->m_pList.get() : nullptr;
}

// Null unless the player's cannon currently carries this component; the cast also gives null for
// an empty pointer.
CWanPaoCOM* cannonField() {
    return dynamic_cast<CWanPaoCOM*>(playersFort()->m_pFortCOM.get());
}

}  // namespace

bool CSceneManager::touchBegan(const Touches& touches) {
    // Set before the early returns, so it also holds for touches that are turned away.
    m_bTouching = true;
    if (CGlobal::getSingleton().m_bInInterface || !playersFort()) return false;
    const Touch& touch = touches.front();
    // The open chooser is asked first; a touch it takes neither aims nor fires.
    if (CUIScorllList* chooser = openChooser(); chooser && chooser->onTouchBegan(touch)) return true;

    m_ptTouch = touch.location;
    const bool inPlayArea = CUIManager::getSingletonPtr()->isTouchArea(m_ptTouch);
    // Under auto fire a touch only aims and m_bFiring is left alone. Otherwise a touch outside the
    // play area also stops the fire.
    if (!m_bAutoFire) m_bFiring = inPlayArea;
    if (!inPlayArea) return false;

    aimAt(touches);
    CFishManager::getSingletonPtr()->collisionWithFinger(m_ptTouch, kSeatPlayer, false);
    return true;
}

void CSceneManager::touchMoved(const Touches& touches) {
    const Touch& touch = touches.front();
    // A finger that slides out of the play area leaves the aim at its last point inside.
    if (!playersFort() || !CUIManager::getSingletonPtr()->isTouchArea(touch.location)) return;
    if (CUIScorllList* chooser = openChooser(); chooser && chooser->onTouchMoved(touch)) return;
    m_ptTouch = touch.location;
    aimAt(touches);
}

void CSceneManager::aimAt(const Touches& touches) {
    CPlayerManager& seats = CPlayerManager::getSingleton();
    if (CDataMgr::player().m_bDoubleGun) {
        seats.onDoubleTouch(touches, false);
    } else {
        // Reads m_ptTouch, so both callers store the new point before calling.
        playersFort()->aimAt(m_ptTouch);
    }
    if (CWanPaoCOM* field = cannonField()) {
        field->ShowAimSpr(true, m_ptTouch);
        seats.setWanPaoRotation(m_ptTouch);
    }
}

void CSceneManager::touchEnded(const Touches& touches) {
    m_bTouching = false;
    if (!playersFort()) return;
    CPlayerManager& seats = CPlayerManager::getSingleton();
    // Also without the double gun: a finger that held it when it went off must not keep the fire held for good.
    seats.onDoubleTouch(touches, true);
    // Counted after the lifted fingers have been handed over: while another finger still holds the
    // double gun, the fire and the aim mark stay on.
    if (seats.getDoubleTouchCount() > 0) return;

    if (CWanPaoCOM* field = cannonField()) field->ShowAimSpr(false);
    if (!m_bAutoFire) m_bFiring = false;
    if (CUIScorllList* chooser = openChooser()) chooser->onTouchEnded(touches.front());
}
