// The login answer, which restores the player's profile from the server.

#include "activities/TreasureRules.h"
#include "foundation/AnswerTools.h"
#include "foundation/Edition.h"
#include "foundation/FileManager.h"
#include "foundation/Ui.h"
#include "play/FortTypes.h"

using namespace answers;

namespace {

constexpr int kMaxLevel = 100;
/// What the player gets in place of a level that the server has got wrong.
constexpr int kLevelForNegative = 20;
constexpr int kLevelForTooHigh = 50;
/// Only the last three digits of a level count.
constexpr int kLevelModulus = 1000;
constexpr int kMaxVipLevel = 8;
constexpr std::size_t kOnceTagLength = 14;

// Places in the once-only flags.
constexpr std::size_t kFirstEggFlag = 16;
constexpr std::size_t kFirstPackFlag = 17;
/// The gold packs' marks are read from a text longer than this.
constexpr std::size_t kFirstGoldPackFlags = 18;

// Places in the daily flags.
constexpr std::size_t kMonthCardFlag = 5;
constexpr std::size_t kFirstFreeMoneyFlag = 6;
constexpr std::size_t kFirstSubmarineFlag = 11;
constexpr std::size_t kDailyFlagCount = 21;

/// Billing items whose `nFirstBuy` in [firstFlag, lastFlag] numbers a once-only flag, from 1, and less `shift` is
/// the place of their mark in `strFirstDia`.
struct FirstBuyRange {
    int firstId;
    int lastId;
    int firstFlag;
    int lastFlag;
    int shift;
};
constexpr FirstBuyRange kDiamondPacks{0, 15, 9, 16, 9};
constexpr FirstBuyRange kGoldPacks{19, 28, 19, 24, 11};

bool isDigits(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

int serverLevel(int sent) {
    if (sent < 0) return kLevelForNegative;
    if (sent >= kLevelModulus) return sent % kLevelModulus > kMaxLevel ? kLevelForTooHigh : sent % kLevelModulus;
    // Above the top level no table has a row: such a level is read as the top one.
    return std::min(sent, kMaxLevel);
}

void restoreLevelAndMoney(const NetAnswer& answer) {
    const int level = serverLevel(answer.integer("nLevel"));
    if (level <= 1 || level <= player().level) return;
    player().level = level;
    player().diamond.setValue(std::max(0, answer.integer("diamondNum")));
    model().setPlayerMoney(kSeatPlayer, std::max(0, answer.integer("goldNum")));
}

/// "213" is map 2 with 13 cells revealed.
void restoreTreasureMap(const std::string& item) {
    const int state = item == "0" || item == "1" ? 100 : item.size() == 3 && isDigits(item) ? countIn(item) : 0;
    const int map = state / 100;
    // A map that does not exist, or more draws than its cells, would take the treasure map past its tables.
    if (map < 1 || map > treasure::kMapCount) return;
    player().nDrawMapId = map;
    player().m_nDrawMapNum = std::min(state % 100, treasure::map(map).cells());
}

/// After the treasure map, each bullet type's level times ten, plus 1 while it is locked.
void restoreBullets(std::string_view text) {
    const std::vector<std::string> items = SmallTools::split(text, ',');
    restoreTreasureMap(items[0]);
    for (std::size_t type = kBulletRocket; type < items.size() && type < kBulletTypeCount; ++type) {
        const std::string& item = items[type];
        const bool hasLevel = item.size() == 2 || item.size() == 3;
        if (type == kBulletRocket && !hasLevel) continue;
        player().nBulletLevel[type] = hasLevel ? countIn(item.substr(0, item.size() - 1)) : 0;
        player().bBulletLocked[type] = type != kBulletRocket && item != "0" && !(hasLevel && item.back() == '0');
    }
}

void restoreSpending(int total) {
    const int rate = gameConfig().rmbRate;
    if (edition.isFan() && rate > 0) total /= rate;
    player().nCostRmbNum = std::max(player().nCostRmbNum, total);
}

/// True when a mark was taken over.
bool restoreFirstBuys(const std::string& flags, const FirstBuyRange& range) {
    bool restored = false;
    for (const auto& [id, item] : CFileManager::getSingleton().m_mapBillingInfo) {
        const int flag = item.nFirstBuy;
        if (id < range.firstId || id > range.lastId || flag < range.firstFlag || flag > range.lastFlag) continue;
        if (flag > std::ssize(flags)) continue;
        const char mark = flags[flag - 1];
        // A mark outside printable ASCII would change the length of the saved text and shift the marks after it.
        SmallTools::setFlag(player().strFirstDia, flag - range.shift, mark > ' ' && mark <= '~' ? mark : '1');
        restored = true;
    }
    return restored;
}

void restoreSubmarines(const NetAnswer& answer) {
    CGlobal::StarOffKeyNum(answer.text("strStar"));
    if (const std::string fleet = answer.text("strSubData"); !fleet.empty()) CGlobal::SubOffKeyName(fleet);
    const int active = player().nSubmairType.value();
    if (active >= 0 && active < kSubmarineCount) model().m_stSubmarineInfo[active].bInUse = true;
}

}  // namespace

void CNetManager::setOnceTagFunc(const std::string& text) {
    model().m_strOnceTag = text.substr(0, kOnceTagLength);
    std::string flags = text;
    std::erase(flags, ',');
    if (restoreFirstBuys(flags, kDiamondPacks)) model().saveData();
    player().bisFirstGoldEgg =
        flags.size() > kFirstEggFlag && flags[kFirstEggFlag] > '0' && flags[kFirstEggFlag] <= '9';
    if (flags.size() > kFirstPackFlag) player().m_bFirstPackOpen = flags[kFirstPackFlag] != '0';
    if (flags.size() > kFirstGoldPackFlags && restoreFirstBuys(flags, kGoldPacks)) model().saveData();
}

void CNetManager::setStrDailyData(std::string_view text) {
    const std::vector<std::string> items = itemsOf(text);
    const auto used = [&items](std::size_t first, std::size_t end) {
        if (items.size() <= first || items[first] == "0") return 0;
        return static_cast<int>(std::count(&items[first], items.data() + std::min(end, items.size()), "1"));
    };
    if (items.size() > kMonthCardFlag) player().m_bYkTakenToday = items[kMonthCardFlag] != "0";
    player().nFreeMRTimeIndex = used(kFirstFreeMoneyFlag, kFirstSubmarineFlag);
    player().nSubMarineNum = used(kFirstSubmarineFlag, kDailyFlagCount);
}

void CNetManager::onLogin(const NetAnswer& answer) {
    if (!noteConnection(answer)) return;
    global().m_fReConnectTime = CGlobal::kFirstReconnectWait;
    global().m_nReConnectNum = 0;

    stPlayerData& record = player();
    record.m_strGamePlayerID = answer.text("gamePlayerID");
    StatiHelper::isStatFunc(kStatAccount, 0, record.m_strGamePlayerID);
    const std::string nickname = answer.text("nickname");
    record.m_strNickName =
        nickname.empty() || nickname == record.m_strGamePlayerID ? localText("NONamePlayer") : nickname;
    // Kept within the VIP table, whose privileges end at its top level.
    record.m_nVipLevel = std::max(record.m_nVipLevel, std::min(countIn(answer.text("vipLevel")), kMaxVipLevel));
    m_strLoginId = answer.text("idLogin");
    record.m_strServerTime = answer.text("strTime");

    restoreLevelAndMoney(answer);
    restoreBullets(answer.text("strbullet"));
    restoreSpending(countIn(answer.text("allNum")));
    takeCoupons(answer);
    // A negative count or amount from the server reads as none, as money never goes below 0.
    record.m_nAllMissionNum.setValue(std::max(0, answer.integer("nAllMissionNum")));
    model().takeServerFigure(kAwardPhoneMoney, answer.integer("nMoney"));
    record.nDrawNum = std::max(0, answer.integer("nDrawNum"));
    restoreSubmarines(answer);
    if (const auto treasure = itemsOf(answer.text("strTreasureData")); treasure.size() >= 4) {
        lobby().YkPackOffTime(treasure[2]);
    }
    setStrDailyData(answer.text("strDailyData"));
    setOnceTagFunc(answer.text("strOnceTag"));
    lobby().OnceTagOffKey();

    m_bLogin = true;
    m_vecStatiEvent.push_back(answer.id);
    CGlobal::sendGoldandDiamondToServer();
}
