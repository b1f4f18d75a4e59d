/*
 * Runs the wheel as a chain of timed actions on two sprites. start() draws a sector and plays the
 * rise and the spin, whose end calls stop(); after a pause callFuncStop_0() hands over the weapon,
 * sinks both sprites and at last sets kCOMStateStopped. The last results are shared between the
 * seats, so what one seat drew limits the next draw.
 */
#include "play/TurntableCOM.h"

#include "foundation/DataMgr.h"
#include "foundation/Edition.h"
#include "foundation/SmallTools.h"
#include "play/Fort.h"
#include "play/PlayHelpers.h"

using namespace engine;

namespace {

struct Sector {
    enFortCOMType weapon;
    float seconds;
    float degrees;
};
// Sectors count from 1 in this order. A weapon's two sectors lie half a turn apart: 510 and 690
// degrees come to rest at 150 and 330. The seconds keep the speed near 720 degrees a second, so
// change both figures together.
constexpr std::array<Sector, 12> kSectors{{
    {kCOMYiWang, 0.75f, 540},
    {kCOMYeCha, 0.71f, 510},
    {kCOMWanPao, 0.66f, 480},
    {kCOMLinkCannon, 0.62f, 450},
    {kCOMDoubleTime, 0.6f, 420},
    {kCOMLianSuo, 0.54f, 390},
    {kCOMYeCha, 0.95f, 690},
    {kCOMWanPao, 0.91f, 660},
    {kCOMLinkCannon, 0.87f, 630},
    {kCOMDoubleTime, 0.83f, 600},
    {kCOMLianSuo, 0.79f, 570},
    {kCOMYiWang, 1.0f, 720},
}};
constexpr int kFirstSpinSector = 4;

constexpr Vec2 kWheelRest{0, -330};
constexpr Vec2 kPointerRest{0, -350};
constexpr Vec2 kRise{0, 280};
constexpr float kRiseSeconds = 0.375f;

/// The weapon that each seat's wheel gave last. No two seats get the same, so the side cannons serve one at a time.
std::array<enFortCOMType, kSeatCount> m_nTempMoney{};

const Sector& sectorAt(int number) {
    return clampedAt(kSectors, number - 1);
}

}  // namespace

CTurntableCOM::CTurntableCOM(CFort& fort) : CFortComponent(fort) {
    m_pWheel = addSprite(this, "turntable_bg.png").at(kWheelRest).scale(1.4f);
    m_pPointer = addSprite(this, "turntable_pointer.png")
                     .anchor(0.5f, 0.2f)
                     .at(kPointerRest)
                     .scale(edition.isTeVi() ? 0.9f : 1.4f);
}

void CTurntableCOM::ready() {
    m_eCOMState = kCOMStateReady;
    playSound(kSoundWeaponReady);
}

void CTurntableCOM::start() {
    // RandomState() has noted this seat's weapon before the count, so one match is the seat itself
    // and a second is another seat. A forced first sector that clashes is redrawn freely, as its
    // flag is used up by then.
    do {
        RandomState();
    } while (std::ranges::count(m_nTempMoney, sectorAt(m_nSector).weapon) > 1);

    const Sector& sector = sectorAt(m_nSector);
    m_pPointer->run(moveBy(kRiseSeconds, kRise));
    m_pWheel->run(sequence(moveBy(kRiseSeconds, kRise), rotateBy(sector.seconds, sector.degrees), call([this] {
                               m_eCOMState = kCOMStateRunning;
                               stop();
                           })));
}

void CTurntableCOM::RandomState() {
    m_nSector = SmallTools::RandomRange(1, static_cast<int>(kSectors.size()));
    if (std::exchange(CDataMgr::seat(m_fort.m_nPlayerID).bFirstSkill, false)) m_nSector = kFirstSpinSector;
    m_nTempMoney[m_fort.m_nPlayerID] = sectorAt(m_nSector).weapon;
}

void CTurntableCOM::stop() {
    if (!std::exchange(m_bArmed, false)) return;
    playSound(kSoundWheelStop);
    run(sequence(delay(0.75f), call([this] { callFuncStop_0(); })));
}

void CTurntableCOM::callFuncStop_0() {
    m_fort.addFortCOM(sectorAt(m_nSector).weapon);
    if (CDataMgr::instance().help == 1) CDataMgr::instance().help = 0;

    // Takes back exactly the rise of start(), so both sprites end where the constructor put them.
    const Action sink = sequence(delay(0.25f), moveBy(0.325f, -kRise));
    m_pPointer->run(sink);
    m_pWheel->run(sequence(sink, call([this] { m_eCOMState = kCOMStateStopped; })));
}
