#include "play/Fort.h"

#include "dialogs/UnlockBulletScorll.h"
#include "foundation/DataMgr.h"
#include "foundation/FileManager.h"
#include "foundation/Global.h"
#include "foundation/Ui.h"
#include "hud/UIManager.h"
#include "play/Bullet.h"
#include "play/FortComponent.h"
#include "play/FortRules.h"
#include "play/GoldStack.h"
#include "play/LinkBeam.h"
#include "play/PlayHelpers.h"
#include "play/PlayerManager.h"

using namespace engine;

namespace {

constexpr int kBulletPoolSize = 60;
constexpr int kBulletZ = -50;
constexpr int kBarrelZ = -10;
constexpr enFortType kStartLevel{2};
constexpr enFortType kLevelUnderWeapon{10};
constexpr enFortCOMType kModesOfFixedLevel[] = {kCOMTurntable, kCOMCannon, kCOMLinkCannon, kCOMLianSuo};

// In design points.
constexpr float kOffScreen = 65;
// Every cannon rests where a twin's slide-in leaves it, 130 in from its start beyond the edge: left beyond the edge,
// the player's lock button and win banners would stand below the window or on its panel.
constexpr float kSeatDepth = 65;
constexpr float kTwinOffset = 40;

constexpr float kTwinScale = 0.8f;
constexpr float kMaxLinkTurn = 15;

struct SideFortPlace {
    Vec2 edge;     // fractions of the window
    Vec2 outward;  // where it waits, seen from there
    float rotation;
    float facing;  // the middle of its field of fire
};
constexpr SideFortPlace kSideFortPlaces[] = {
    {{0, 0.1f}, {-1, 0}, 0, 90},
    {{0, 0.9f}, {-1, 0}, 90, 180},
    {{0.9f, 1}, {0, 1}, 180, 180},
    {{1, 0.1f}, {1, 0}, 270, 270},
};

const SideFortPlace& sidePlace(enSubFortType role) {
    return kSideFortPlaces[role - kSubFortSide0];
}

/// From the second cannon toward the main one.
Vec2 twinOffset(enPlayerID seat) {
    const float offset = kTwinOffset * Convertor::m_fEqualRatio;
    return seat == kSeatPlayer ? Vec2{offset, 0} : Vec2{0, offset};
}

Vec2 coinPoint(enPlayerID seat) {
    constexpr Vec2 kAlongEdge[] = {{-330, 0}, {0, -140}, {0, 140}};
    return inFrontOfSeat(seat, -15) + kAlongEdge[seat] * Convertor::m_fEqualRatio;
}

/// Exact for the four quarter turns, so that a target level with the cannon stays level.
Vec2 turnedBack(Vec2 offset, float quarterTurnDegrees) {
    for (int turns = static_cast<int>(quarterTurnDegrees) / 90; turns > 0; --turns) offset = {-offset.y, offset.x};
    return offset;
}

}  // namespace

CFort::CFort() = default;

CFort::~CFort() {
    removeAllBullet();
}

void CFort::init(enPlayerID seat, enSubFortType role) {
    m_nPlayerID = seat;
    m_eSubFortType = role;
    resetFortPos();
    setScale(Convertor::m_fEqualRatio);
    setVisible(!isSideFort());

    for (int i = 0; i < kBulletPoolSize; ++i) {
        m_vecBullet.emplace_back(add(CGlobal::getSingleton().m_pNetBatch, make<CBullet>()).z(kBulletZ).get());
    }

    m_nFortLevel = kStartLevel;
    setFortInfo(kStartLevel);
    m_pFortSprite = add(this, make<Sprite>()).at(role == kSubFortSecond ? kBarrelSunk : kBarrelRest).z(kBarrelZ);
    m_pScoreLabel = addNumber(m_pFortSprite, m_stFortInfo.score, font::kFortScore);
    showBarrel(m_stFortInfo.framename);

    if (role == kSubFortMain) m_pLinkBeam = std::make_unique<CLinkBeam>(*this);
    if (isPlayersMain()) {
        initButtons();
        m_pGoldStack = add(this, create<CGoldStack>());
    }
}

stPlayerData& CFort::seatData() const {
    return CDataMgr::seat(m_nPlayerID);
}

CFort& CFort::mainFort() const {
    return *CPlayerManager::getSingleton().getPlayer(m_nPlayerID);
}

void CFort::updateLogic(float dt) {
    if (!m_bReady) {
        m_fFireTime += dt;
        const bool speedSkill = CUIManager::getSingletonPtr()->IsSkilling(kSkillSpeed, m_nPlayerID);
        if (m_fFireTime >= reloadSeconds(m_nCOMType, m_stFortInfo.type, speedSkill)) {
            m_fFireTime = 0;
            m_bReady = true;
        }
    }
    if (isLinkOn() && !m_pLinkBeam->updateLinkCannon2(dt)) stopLinkCannon();
    if (isPlayersMain()) expLogic();
    fortCOMLogic();
    fortCOMTurntableLogic();
}

void CFort::pause() {
    m_bPause = true;
    CGlobal::pause(m_pFortCOM);
    CGlobal::pause(m_pTurntable);
}

void CFort::resume() {
    m_bPause = false;
    CGlobal::resume(m_pFortCOM);
    CGlobal::resume(m_pTurntable);
}

// Placement

void CFort::resetFortPos() {
    float angle = seatAngle(m_nPlayerID);
    Vec2 home = inFrontOfSeat(m_nPlayerID, -kOffScreen);
    if (isSideFort()) {
        const SideFortPlace& place = sidePlace(m_eSubFortType);
        angle = place.rotation;
        home = Convertor::m_curSize.point(place.edge.x, place.edge.y) +
               place.outward * (kOffScreen * Convertor::m_fEqualRatio);
    } else if (m_eSubFortType == kSubFortSecond) {
        home -= twinOffset(m_nPlayerID);
    }
    setRotation(angle);
    setAngleOffset(angle);
    setPosition(std::trunc(home.x), std::trunc(home.y));
}

void CFort::setAngleOffset(float angle) {
    m_fAngleOffset = angle;
    m_ptCoinPoint = coinPoint(m_nPlayerID);
}

/// The main cannon makes room for the second one, 40 to the right as it comes back from a weapon, except while it
/// has the seat to itself as a weapon: left in the middle, the twins' cost labels would run into each other.
bool CFort::standsAside() const {
    return m_eSubFortType == kSubFortMain && seatData().m_bDoubleGun &&
           (!m_pFortCOM || m_pFortCOM->check(kCOMStateStopped));
}

Vec2 CFort::seatPosition() const {
    const Vec2 middle = inFrontOfSeat(m_nPlayerID, kSeatDepth);
    if (m_eSubFortType == kSubFortSecond) return middle - twinOffset(m_nPlayerID);
    return standsAside() ? middle + twinOffset(m_nPlayerID) : middle;
}

/// Twin barrels are slimmer, so that neither hides the other's cost.
void CFort::fitToSeat() {
    m_pFortSprite->setScale(standsAside() || m_eSubFortType == kSubFortSecond ? kTwinScale : 1);
    placeLockButton();
}

void CFort::aimAt(Vec2 point) {
    const float facing = isSideFort() ? sidePlace(m_eSubFortType).facing : m_fAngleOffset;
    const Vec2 offset = turnedBack(point - position(), facing);
    const std::optional<float> angle = barrelAngle(offset.x, offset.y);
    if (!angle) return;

    const float turn = std::remainder(*angle - m_pFortSprite->rotation(), 360.f);
    m_pFortSprite->setRotation(*angle + facing - m_fAngleOffset);
    // A sudden jump of the aim bends the beam by a little at a time, or its first segments would fold back.
    if (isLinkOn()) setLinkAngle(std::clamp(turn, -kMaxLinkTurn, kMaxLinkTurn));
}

void CFort::moveBarrel(Action action) {
    m_pFortSprite->stopAction(kSlideAction);
    m_pFortSprite->run(std::move(action), kSlideAction);
}

// Levels

void CFort::setFortInfo(enFortType type) {
    const auto& table = CFileManager::getSingleton().m_mapFortInfo;
    const auto found = table.find(type);
    m_stFortInfo = found == table.end() ? stFortInfo() : found->second;
}

void CFort::showBarrel(std::string_view frame) {
    m_pFortSprite->stopAction(kBarrelAnimation);
    m_pFortSprite->setFrame(frame);
    m_pScoreLabel->setText(std::to_string(m_stFortInfo.score));
    m_pScoreLabel->setPosition(m_pFortSprite->point(0.5f, 0.45f));
}

void CFort::wearLevel() {
    setFortInfo(m_nFortLevel);
    showBarrel(m_stFortInfo.framename);
    m_pScoreLabel->setVisible(true);
    refreshFortLockBtnState();
}

void CFort::wearWeapon(enFortType type) {
    setFortInfo(type);
    showBarrel(m_stFortInfo.framename);
    m_pScoreLabel->setVisible(false);
    if (const Action animation = animate(m_stFortInfo.aniname))
        m_pFortSprite->run(forever(animation), kBarrelAnimation);
}

void CFort::checkLimmitFort(int& low, int& high) const {
    const stRoomRules& room = roomRules(currentRoom());
    low = room.lowestLevel;
    high = room.highestLevel;
}

void CFort::changeFort(bool up) {
    if (m_nPlayerID == kSeatPlayer) playSound(kSoundChangeFort);
    if (std::ranges::count(kModesOfFixedLevel, m_nCOMType) > 0) return;

    int low = 0;
    int high = 0;
    checkLimmitFort(low, high);
    const int level = m_nFortLevel + (up ? 1 : -1);
    m_nFortLevel = enFortType{level > high ? low : level < low ? high : level};
    // A weapon keeps its own record to its end; the new level shows then.
    if (!m_pFortCOM || m_pFortCOM->check(kCOMStateStopped)) wearLevel();
}

void CFort::changeToMaxFort() {
    if (isBusy()) return;
    int low = 0;
    int high = 0;
    checkLimmitFort(low, high);
    changeToDirectFort(enFortType{high});
}

void CFort::changeToMinFort() {
    if (isBusy()) return;
    int low = 0;
    int high = 0;
    checkLimmitFort(low, high);
    m_bHoldFire = false;
    changeToDirectFort(enFortType{low});
}

void CFort::changeToDirectFort(enFortType type) {
    m_nFortLevel = type <= kFortLevelMax ? type : kLevelUnderWeapon;
    // A weapon's record is worn as its weapon wears it, animated and without a cost.
    if (type <= kFortLevelMax) {
        wearLevel();
    } else {
        wearWeapon(type);
    }
}

void CFort::changeBullet(enBulletType type) {
    seatData().CurBulletType = type;
}

/// Steps the player's cannon down to the costliest level that the coins still cover.
void CFort::MoneyMaxFortCut() {
    CDataMgr& data = CDataMgr::instance();
    const int coins = data.getPlayerCurMoney(m_nPlayerID);
    if (m_nPlayerID != kSeatPlayer || isSideFort() || coins <= 0) return;

    int budget = coins;
    if (!seatData().m_bDoubleGun) {
        if (coins >= m_stFortInfo.score) return;
    } else if (coins >= 2 * m_stFortInfo.score) {
        return;
    } else if (m_eSubFortType == kSubFortSecond) {
        budget = data.m_nMoneyMaxCut = coins / 2;
    } else {
        budget = std::exchange(data.m_nMoneyMaxCut, 0);
    }

    int low = 0;
    int high = 0;
    checkLimmitFort(low, high);
    if (m_nFortLevel <= low) return;
    const auto& table = CFileManager::getSingleton().m_mapFortInfo;
    for (int level = high; level >= low; --level) {
        const auto found = table.find(level);
        if (found == table.end() || found->second.score > budget) continue;
        m_nFortLevel = enFortType{level};
        break;
    }
    // As with a change by hand, a weapon keeps its own record to its end. A level that is worn already is not worn
    // again, or the preview on the lock button would start afresh at every attempt to fire.
    const bool weaponOn = m_pFortCOM && !m_pFortCOM->check(kCOMStateStopped);
    if (!weaponOn && m_stFortInfo.type != m_nFortLevel) wearLevel();
}
