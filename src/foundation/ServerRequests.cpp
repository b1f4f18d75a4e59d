/*
 * Builds the JSON texts of messages to the server and hands them to CJniMgr, and reads two
 * separated lists into the game's data. A ConsumRecord is made before a balance changes and sent
 * after it, so that the record holds both sides of the change. Each record is followed by a money
 * sync, which compares the balance with the last one sent, kept in the CGlobal singleton. The wait
 * before reconnecting grows with a counter in the same singleton.
 */
#include "foundation/DataMgr.h"
#include "foundation/Global.h"
#include "foundation/JniMgr.h"
#include "foundation/SmallTools.h"
#include "play/FortTypes.h"

using engine::format;

namespace {

/// Whoever reads a contest score undoes this mask.
constexpr int kMatchScoreMask = 0x2B5F49C7;

constexpr std::array kReconnectWaits = {20.f, 30.f, 60.f, 120.f};

/// By enConsumRecord.
constexpr std::array kRecordNames = {"",      "ZS",   "G",      "ZP",          "GJ",         "GJBC",    "GT",
                                     "Skill", "Exp",  "ExpVip", "MoneyTree",   "Bull",       "Topup",   "LPCJ",
                                     "Red",   "TM",   "DHM",    "zblb",        "wzlb",       "bwlb",    "SubIncome",
                                     "SubUp", "sclb", "yklb",   "OnceGoldEgg", "TenGoldEgg", "Treasure"};

/// Ten numbers: the treasure map with its draws, then each bullet type's level with its lock.
std::string progressText(const stPlayerData& player) {
    // The draws take the last two decimal digits: map 3 with 7 draws gives 307.
    std::string text = std::to_string(money::add(money::multiply(player.nDrawMapId, 100), player.m_nDrawMapNum));
    for (int type = kBulletRocket; type < kBulletTypeCount; ++type) {
        // The lock is the last digit: level 12 gives 121 when locked and 120 when not. The
        // rocket's own lock flag is not looked at, so its number always ends in 0.
        const bool locked = type > kBulletRocket && player.bBulletLocked[type];
        text += format(",%d", money::add(money::multiply(player.nBulletLevel[type], 10), locked ? 1 : 0));
    }
    return text;
}

}  // namespace

ConsumRecord::ConsumRecord()
    : m_nDiamonds(CDataMgr::player().diamond.value()), m_nCoins(CDataMgr::player().coin.value()) {}

void ConsumRecord::send(enConsumRecord kind, float amount) const {
    // Takes the balance as it stands now, while this object still holds the one from its
    // construction.
    const ConsumRecord now;
    CGlobal::onSendConsumRecor(kind, m_nDiamonds, now.m_nDiamonds, m_nCoins, now.m_nCoins, amount);
}

void CGlobal::sendLogin(int flag) {
    CJniMgr::sendNetMsg(kMsgLogin, format(R"({"A1":%d})", CDataMgr::player().m_nReportCoupon), flag);
}

void CGlobal::ReConnectOnline() {
    CGlobal& global = getSingleton();
    // The counter is read, then raised: the waits run 20, 30, 60 and 120 seconds, and clamping
    // keeps every later one at 120.
    global.m_fReConnectTime = clampedAt(kReconnectWaits, global.m_nReConnectNum++);
}

void CGlobal::getDayContinuous() {
    CJniMgr::sendNetMsg(kMsgServerDate, "");
}

void CGlobal::sendGoldandDiamondToServer() {
    CGlobal& global = getSingleton();
    const stPlayerData& player = CDataMgr::player();
    const int coins = player.coin.value();
    const int diamonds = player.diamond.value();
    // Coins and diamonds alone decide; a change of level or progress waits for the next change of
    // balance.
    if (coins == global.m_nSyncedCoins && diamonds == global.m_nSyncedDiamonds) return;

    CJniMgr::sendNetMsg(kMsgMoneySync, format(R"({"A1":%d, "A2":%d, "A3":%d,"A4":"%s"})", coins, diamonds, player.level,
                                              progressText(player)));
    global.m_nSyncedCoins = coins;
    global.m_nSyncedDiamonds = diamonds;
}

void CGlobal::onSendConsumRecor(enConsumRecord kind, int diamondsBefore, int diamondsAfter, int coinsBefore,
                                int coinsAfter, float amount) {
    // A kind outside the table is still sent, with an empty name. For the two packs the amount is
    // joined to the name.
    std::string name = kind >= 0 && kind < std::ssize(kRecordNames) ? kRecordNames[kind] : "";
    if (kind == kRecordDiamondPack || kind == kRecordGoldPack) name += SmallTools::ConverNumToString(amount);
    CJniMgr::sendNetMsg(kMsgConsumRecord, format(R"({"A1":"%s", "A2":%d, "A3":%d, "A4":%d, "A5":%d})", name,
                                                 diamondsBefore, diamondsAfter, coinsBefore, coinsAfter));
    sendGoldandDiamondToServer();
}

std::string CGlobal::getMatchData(int score, int seconds) {
    const stPlayerData& player = CDataMgr::player();
    // XOR with the same mask gives the score back; a score of 0 travels as the mask itself.
    return format("%d,%d,%d,%d", money::add(player.level, 1), seconds, player.coin.value(), score ^ kMatchScoreMask);
}

void CGlobal::StarOffKeyNum(std::string_view text) {
    CDataMgr::player().m_nTowerFragType = 0;
    int star = 0;
    // The position in the list is the star's index. An empty text still yields one piece, which
    // sets index 0 to 0.
    for (const std::string& count : SmallTools::split(text, ',')) {
        CDataMgr::instance().setFragStarValue(star++, SmallTools::toInt(count));
    }
}

void CGlobal::SubOffKeyName(std::string_view text) {
    CDataMgr& data = CDataMgr::instance();
    for (const std::string& entry : SmallTools::split(text, '|')) {
        const auto fields = SmallTools::split(entry, ',');
        // Reading the first field before the count is checked is sound, as split gives at least
        // one piece.
        const int id = SmallTools::toInt(fields[0]);
        // An entry short of its three numbers, or of a submarine that does not exist, would reach past the table.
        if (fields.size() < 3 || id < 1 || id > kSubmarineCount) continue;

        // Ids in the text count from 1, the table from 0: "2,1,5" marks row 1 as owned, at level
        // 5.
        stSubmarineInfo& submarine = data.m_stSubmarineInfo[id - 1];
        submarine.bOwned = SmallTools::toInt(fields[1]) != 0;
        submarine.nLevel = SmallTools::toInt(fields[2]);
        submarine.nFortMagn = data.getSubFortMagn(id - 1, false);
    }
}
