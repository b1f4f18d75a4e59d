/*
 * Relays one touch at a time from the dispatcher to m_pTouchTarget. Tracking starts when the
 * target accepts a touch, and later events are passed on only if they carry its id. Unregistering,
 * which also happens when the layer stops running, cancels a touch still in progress.
 */
#include "foundation/NoTouchLayer.h"

using namespace engine;

namespace {

constexpr Color kDim = shade(130);

}  // namespace

bool CNoTouchLayer::init() {
    m_pDimLayer = addColorLayer(this, kDim).hidden();
    return true;
}

void CNoTouchLayer::addTouchDispatcher() {
    if (m_bTouchRegistered) return;
    touchDispatcher().addModal(this);
    m_bTouchRegistered = true;
}

void CNoTouchLayer::delTouchDispatcher() {
    if (!m_bTouchRegistered) return;
    touchDispatcher().removeDelegate(this);
    m_bTouchRegistered = false;
    // The end of a touch in progress no longer reaches the layer.
    CNoTouchLayer::touchCancelled(m_trackedTouch);
}

void CNoTouchLayer::runningChanged() {
    if (!isRunning()) delTouchDispatcher();
}

bool CNoTouchLayer::isTracking(const Touch& touch) const {
    return m_bTouchTracking && touch.id == m_trackedTouch.id;
}

bool CNoTouchLayer::touchBegan(const Touch& touch) {
    touchEvent();
    // A second finger is swallowed as well, but the target is not told of it.
    if (m_bTouchTracking) return true;
    if (!m_pTouchTarget) return false;
    m_bTouchTracking = m_pTouchTarget->touchBegan(touch);
    m_trackedTouch = touch;
    return true;
}

void CNoTouchLayer::touchMoved(const Touch& touch) {
    if (isTracking(touch) && m_pTouchTarget) m_pTouchTarget->touchMoved(touch);
}

void CNoTouchLayer::touchEnded(const Touch& touch) {
    if (!isTracking(touch)) return;
    // Cleared before the call, so that a target whose handler unregisters the layer gets no cancel
    // for the touch that just ended.
    m_bTouchTracking = false;
    if (m_pTouchTarget) m_pTouchTarget->touchEnded(touch);
}

void CNoTouchLayer::touchCancelled(const Touch& touch) {
    if (!isTracking(touch)) return;
    m_bTouchTracking = false;
    if (m_pTouchTarget) m_pTouchTarget->touchCancelled(touch);
}
