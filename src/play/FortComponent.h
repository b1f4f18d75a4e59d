#pragma once

#include "engine/Engine.h"
#include "foundation/PlayerID.h"
#include "play/FortTypes.h"

class CFort;

/// Something that takes a cannon over for a while: a special weapon or the prize wheel. It is a child of the
/// cannon, which leads it through ready, start and stop and removes it once it has stopped.
class CFortComponent : public engine::Node {
public:
    explicit CFortComponent(CFort& fort) : m_fort(fort) {}

    virtual void ready() = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    /// The cannon has pulled the trigger; it has set `m_bStarted` first.
    virtual void onShot() {}
    /// It is about to be removed before its end, and takes back what it has put on the screen.
    virtual void abandon() {}
    /// Stops at once and has its end without the show that leads to it.
    virtual void endNow() {}

    bool check(enCOMState state) const { return m_eCOMState == state; }
    /// `stop` has run; the end follows once its show is over.
    bool isStopping() const { return m_bStopping; }

    /// 3 when the winnings are above the room's limit, 2 above half of it, 1 above a quarter, else 0.
    int checkOutGetMoneyLimit() const;

    bool m_bCanFire = false;
    bool m_bStarted = false;  ///< the first shot has been fired
    int m_nMoneyWon = 0;

protected:
    CFort& m_fort;
    enCOMState m_eCOMState = kCOMStateIdle;
    bool m_bStopping = false;
};
