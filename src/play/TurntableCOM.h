#pragma once

#include "play/FortComponent.h"

/// The prize wheel. It rises beside a cannon, spins to one of twelve sectors, hands the cannon that sector's weapon
/// and sinks again. The cannon owns it and cannot fire meanwhile.
class CTurntableCOM : public CFortComponent {
public:
    explicit CTurntableCOM(CFort& fort);

    void ready() override;
    void start() override;
    void stop() override;

private:
    /// Draws the sector and notes its weapon as the seat's last result.
    void RandomState();
    void callFuncStop_0();

    engine::Weak<engine::Sprite> m_pWheel;
    engine::Weak<engine::Sprite> m_pPointer;
    int m_nSector = 0;
    bool m_bArmed = true;  ///< until it has stopped, so that it gives one weapon only
};
