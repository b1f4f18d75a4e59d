// The player's progress over the treasure maps, and what a draw pays.

#include "activities/TreasureMap.h"
#include "activities/TreasureRules.h"
#include "dialogs/BulletKinds.h"
#include "foundation/DataMgr.h"
#include "foundation/Global.h"
#include "foundation/JniMgr.h"
#include "foundation/SmallTools.h"
#include "hud/UIManager.h"
#include "play/Fort.h"
#include "play/PlayerManager.h"

using namespace engine;

namespace {

constexpr int kDrawLevel = 7;
constexpr int kLastRunWithoutFragment = 9;  // later consolations are all fragments
constexpr int kPrincipalDivisor = 5;

struct Consolation {
    CTreasureMap::enConsolation kind;
    int perLevel;
};

// Indexed by submarine, so the order matters: index 3 at level 4 pays 2 * 4 = 8 diamonds.
constexpr Consolation kConsolations[kSubmarineCount] = {
    {CTreasureMap::kCoins, 200},  {CTreasureMap::kDiamonds, 1}, {CTreasureMap::kCoupons, 1},
    {CTreasureMap::kDiamonds, 2}, {CTreasureMap::kCoupons, 2},
};

// Null when the saved type lies outside the table. A result that is not null also vouches for the
// type as an index into kConsolations.
const stSubmarineInfo* activeSubmarine() {
    const int index = CDataMgr::player().nSubmairType.value();
    return index >= 0 && index < kSubmarineCount ? &CDataMgr::instance().m_stSubmarineInfo[index] : nullptr;
}

int currentCells() {
    return treasure::map(CDataMgr::player().nDrawMapId).cells();
}

void raiseBullet(int kind) {
    int& level = CDataMgr::player().nBulletLevel[kind];
    level = std::min(money::add(level, 1), kBulletKinds[kind].maxLevel);
}

}  // namespace

int CTreasureMap::activeStar() {
    return CDataMgr::instance().getStarLevel(CDataMgr::player().nSubmairType.value());
}

bool CTreasureMap::isMapUnlocked(int map) const {
    // Must come before the range check, which would refuse kShownMap as 0.
    if (map == kShownMap) map = m_nShownMap;
    const auto* submarine = activeSubmarine();
    if (map < 1 || map > treasure::kMapCount || !submarine || !submarine->bOwned) return false;
    // A map needs as many stars as its number and the map before it complete; map 1 has none
    // before it.
    return activeStar() >= map && (map == 1 || decideMapFinish(map - 1));
}

bool CTreasureMap::decideMapFinish(int map) const {
    if (map < 1 || map > treasure::kMapCount) return false;
    // m_revealed belongs to the current map, yet a later map cannot pass by it: the maps grow from
    // 9 to 25, 49 and 64 cells, so even a full current map falls short.
    return map < CDataMgr::player().nDrawMapId || std::ssize(m_revealed) >= treasure::map(map).cells();
}

void CTreasureMap::JudgeMap() {
    auto& player = CDataMgr::player();
    if (player.nDrawMapId >= treasure::kMapCount || !isMapUnlocked(kShownMap) || !decideMapFinish(player.nDrawMapId)) {
        return;
    }
    CGlobal::sendGoldandDiamondToServer();
    // Sized for the largest map, 64 flags, so the same string serves whichever map is current.
    player.sChouJiangNum.assign(treasure::kMaps.back().cells(), '0');
    player.m_nDrawMapNum = 0;
    ++player.nDrawMapId;
    // Cells left in the set would count as open on the new map.
    m_revealed.clear();
}

// Saved flags take precedence, and the saved count is used only when no flag is set. A count of 4
// then draws random cells until four different ones are open. The count is capped at the map's
// cells, 12 becoming 9 on map 1, since the loop could not end otherwise.
void CTreasureMap::setDrawNum() {
    auto& player = CDataMgr::player();
    const int cells = currentCells();
    for (int cell = 0; cell < cells; ++cell) {
        if (SmallTools::isFlagSet(player.sChouJiangNum, cell)) m_revealed.insert(cell);
    }
    // The server knows only how many cells were open, so a new installation picks which.
    const int restored = m_revealed.empty() ? std::min(player.m_nDrawMapNum, cells) : 0;
    while (std::ssize(m_revealed) < restored) setIndexTrea(SmallTools::RandomRange(0, cells - 1));
    // Brings the count into line with the set: three flags beside a saved count of 5 give 3.
    player.m_nDrawMapNum = static_cast<int>(m_revealed.size());
}

/// Reveals a cell of the current map; false when it was open already.
bool CTreasureMap::setIndexTrea(int cell) {
    auto& player = CDataMgr::player();
    // A repeated cell leaves the flags and the count untouched, so the set and both saved forms
    // stay in step.
    if (!m_revealed.insert(cell).second) return false;
    SmallTools::setFlag(player.sChouJiangNum, cell);
    player.m_nDrawMapNum = static_cast<int>(m_revealed.size());
    return true;
}

/// The reward of a new cell: a level for one bullet kind, or for all of them when it completes the map.
void CTreasureMap::raiseBullets() {
    const auto& player = CDataMgr::player();
    m_nKindWon = 0;
    // Tested before the level, so completing a map pays below kDrawLevel too. m_nKindWon stays 0
    // here, as no single kind won.
    if (std::ssize(m_revealed) >= currentCells()) {
        for (int kind = kBulletRocket; kind < kBulletTypeCount; ++kind) raiseBullet(kind);
        return;
    }
    if (player.level < kDrawLevel) return;

    if (player.nDrawMapId == 1 && m_revealed.size() == 1) {
        m_nKindWon = kBulletRocket;
    } else if (const int weight = treasure::drawWeight(player.nBulletLevel); weight > 0) {
        // The roll must stay below the weight, or kindForRoll finds no kind. With every kind at
        // its cap the weight is 0, no roll is made and nothing is raised.
        m_nKindWon = treasure::kindForRoll(player.nBulletLevel, SmallTools::RandomRange(0, weight - 1)).value_or(0);
    }
    if (m_nKindWon != 0) raiseBullet(m_nKindWon);
}

void CTreasureMap::payFinishCoins() {
    const int coins = treasure::map(CDataMgr::player().nDrawMapId).finishCoins;
    // For map 1 the third argument is 888888 / 5, cut to 177777.
    CDataMgr::instance().setPlayerAddMoney(kSeatPlayer, coins, coins / kPrincipalDivisor, 1, 1);
}

int CTreasureMap::setRevord() {
    auto& data = CDataMgr::instance();
    const auto& player = CDataMgr::player();
    m_consolation = kNothing;
    const auto* submarine = activeSubmarine();
    if (!submarine) return 0;

    // An even chance up to run 9, a certainty from run 10.
    if (SmallTools::RandomBool() || player.nSubMarineNum > kLastRunWithoutFragment) {
        m_consolation = kFragment;
        data.setAddFragStarNum(setFragStar(), 1);
        // The message counts stars from 1 and the local store from 0, so star index 2 is sent as
        // 3.
        CJniMgr::sendNetMsg(kMsgFragment, format(R"({"A1":%d,"A2":%d})", setFragStar() + 1, 1));
        CUIManager::getSingletonPtr()->subUpShortcutChange();
        return 1;
    }

    const Consolation& prize = kConsolations[player.nSubmairType.value()];
    const int amount = money::multiply(prize.perLevel, submarine->nLevel);
    m_consolation = prize.kind;
    // The kind is already set at this point, so m_consolation names it even when the amount is 0
    // and nothing is credited.
    if (amount <= 0) return 0;
    if (prize.kind == kCoins) data.setPlayerAddMoney(kSeatPlayer, amount);
    if (prize.kind == kDiamonds) CPlayerManager::getSingleton().getPlayer(kSeatPlayer)->setFortAddDiamond(amount);
    if (prize.kind == kCoupons) data.setPlayerAddCallTick(amount);
    return amount;
}

int CTreasureMap::setFragStar() const {
    return treasure::fragmentStar(m_nShownMap, CDataMgr::player().nSubmairType.value());
}
