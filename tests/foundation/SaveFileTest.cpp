/*
 * Checks that the save file survives what can happen to it: first launches, unknown or tampered
 * contents, a full disk, failing renames, kills in the middle of a save and random damage. The
 * fixture makes a first save in a sandbox directory and keeps its text as firstSave. Tests then
 * edit that text, load it as a new launch would, save again and compare whole files. A save is
 * written to a temporary file that is renamed over the old one, and an unreadable save is moved to
 * a name ending in .bad, .bad2 and so on, which several tests look for.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <tinyxml.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <regex>
#include <utility>

#include "Damage.h"
#include "XmlDepth.h"
#include "engine/Engine.h"
#include "engine/Parsable.h"
#include "foundation/DataMgr.h"
#include "foundation/Global.h"
#include "support/Sandbox.h"

namespace {

/// Set, the next rename reports success and does nothing, as a disk that loses what it was given.
bool g_renameLies = false;

}  // namespace

// Defined with C linkage in the test program, so the game's own calls to rename land here, and
// RTLD_NEXT finds the library's function behind it. Exchanging the flag for false makes one call
// lie; the next goes through again.
extern "C" int rename(const char* from, const char* to) noexcept {
    static const auto real = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
    return std::exchange(g_renameLies, false) ? 0 : real(from, to);
}

namespace {

constexpr const char* kSave = "gamedata.xml";

std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// Installed games hold these keys, so they are spelled out here apart from the game's own table.
constexpr const char* kFirstAppInfo = "music=1 help=1 playtime=0 logincount=0 isLoginOneWeek=0 ";
// Compared as one string with what keysOf returns, so the order and the space after the last key
// matter. A new key has to be added here at the place where it is written.
constexpr const char* kFirstPlayerInfo =
    "coin=28000 diamond=0 level=0 exp=0 power0=2700 power1=0 power2=0 power3=0 fireScoreCal=20000000 catchShark=0 "
    "bossLevel=0 dailyPresentbox=0 dailyPresentTime=0 daily=0 FirstDoubleGun=0 DoubleGunHelp=0 UnlockBulletHelp=0 "
    "nickname=0 CurBulletType=0 PlayPhone=0 nPortaritID=0 bMapOk1=0 bMapOk2=0 bMapOk3=0 nMapMax=0 "
    "bFreeShareChest0=0 bFreeShareChest1=0 bFreeShareChest2=0 bFreeShareChest3=0 nEnterUiNum=0 bFirstSkill=1 "
    "nCatchBossNum=0 strOnceBuyFlag=0000000000000000 nCostRmbNum=0 nCostDiamondNum=0 bisRand=1 nRand=0 randMoney=0 "
    "randDiamond=0 randPhoneFee=0 tLastTime=0 nGetRPNum=0 nBuyMoney=0 sCriticalPathFlag=00000000000000000000000000 "
    "nTopUpSwitch0=0 nTopUpSwitch1=0 nTopUpSwitch2=0 nTopUpSwitch3=0 nTopUpSwitch4=0 nActRmbNum=0 strActTimeNum=0 "
    "strActTimeRank=0 bisLimit=0 nActRmbNumRank=0 strFirstDia=00000000000000 nActCoronaGetNum=0 "
    "nActCoronaYetGetNum=0 nRandCorona=0 strShakeEndTime=0 nZBPackDayNum1=0 nZBPackDayNum2=0 nZBPackDayNum3=0 "
    "nGameNum=0 nGamePrincipal0=1 nGamePrincipal1=0 nActDiamond=0 nShakeNum=0 nBigWaveNum=0 nActDiamondSwitch0=0 "
    "nActDiamondSwitch1=0 nActDiamondSwitch2=0 nActDiamondSwitch3=0 nActDiamondSwitch4=0 nActDiamondStartTime=0 "
    "nSkillAimNum=0 nSkillFreezeNum=0 nSkillSpeedNum=0 leftTime01=10 leftTime02=10 leftTime03=10 strActContinuous=0 "
    "nActContinuousDay=0 nActContinuousRMBNum=0 nOldTopUpTime=0 strActContinuousStart=0 nTowerTaskFish=0 "
    "nTowerTaskFishMax=0 nTowerTaskMoney=0 nTowerTaskDiamond=0 nTowerTaskCall=0 nTowerTaskStart=0 "
    "nTowerTaskSkillNum=0 nTowerTaskSkillID=-1 tTowerLastTime=-1 nTowerTimeIndex=0 nTowerTaskDayNum=0 "
    "nTowerFreeTask=1 nTowerTaskFreeDayNum=0 nTowerStage=0 nZbScoreMax=0 nGetDiamond=0 nSubCurRewaMoney=0 "
    "nSubCurRewaDiamond=0 nSubCurRewaCall=0 nSubGoldMaxNum=0 nSubDiamondMaxNum=0 nSubCallMaxNum=0 "
    "nSubGoldIncomeNum=0 nSubDiamondIncomeNum=0 nSubCallIncomeNum=0 nSubmairType=0 nSubEnergyNum=0 nPhoneMoney=0 "
    "nDrawNum=0 bisFirstGoldEgg=0 isVipTowerTime=0 tFreeMRLastTime=-1 nFreeMRTimeIndex=0 isFreeMReceOk=0 "
    "nYkPackEndTime=0 tFirstTime=0 tSubTime=0 isSubMarineEnd=0 nSubMarineNum=0 "
    "sChouJiangNum=0000000000000000000000000000000000000000000000000000000000000000 nGoldFishNum=0 "
    "isSubGoTreasure=0 nDrawMapId=1 nSmashGoldEggNum=0 ";

class SaveFile : public testing::Test {
protected:
    SaveFile() {
        // Has to come before init, which looks for the save in this directory and writes the first
        // one there.
        engine::files().setWritableDirectory(home.path());
        EXPECT_TRUE(data.init());
        firstSave = home.read(kSave);
    }

    /// Starts over from a file, as a launch does.
    void load(const std::string& text) {
        home.write(kSave, text);
        reload();
    }
    // The manager is rebuilt at the same address, so the fixture's references stay usable while
    // values from the previous run are gone. A failed assertion here leaves only this function,
    // not the test that called it.
    void reload() {
        std::destroy_at(&data);
        std::construct_at(&data);
        ASSERT_TRUE(data.init());
    }

    /// A section's keys as "key=value ".
    std::string keysOf(const std::string& section) const {
        const std::string text = home.read(kSave);
        // Starting at the line break leaves out the section's own opening tag.
        const std::size_t start = text.find('\n', text.find("<" + section + ">"));
        const std::string body = text.substr(start, text.find("</" + section + ">") - start);
        // Turns an indented <coin>28000</coin> into "coin=28000 ". The \1 demands a matching end
        // tag, so an element of any other form stays in the text and fails the comparison.
        return std::regex_replace(body, std::regex(R"(\s*<(\w+)>([^<]*)</\1>\s*)"), "$1=$2 ");
    }

    Sandbox home;
    CDataMgr& data = CDataMgr::instance();
    stPlayerData& player = CDataMgr::player();
    std::string firstSave;
};

TEST_F(SaveFile, AFirstLaunchWritesEveryKeyInOrderWithItsDefault) {
    EXPECT_TRUE(data.m_bNewSave);
    EXPECT_TRUE(firstSave.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<GameData>\n    <AppInfo>"));
    EXPECT_EQ(keysOf("AppInfo"), kFirstAppInfo);
    EXPECT_EQ(keysOf("PlayerInfo"), kFirstPlayerInfo);
    std::string bullets = "</PlayerInfo>\n    <BulletInfo>\n";
    // Of the ten bullet types only type 0 starts unlocked, hence the locked value of type > 0.
    for (int type = 0; type < 10; ++type) {
        bullets += engine::format("        <Bullet%d locked=\"%d\" />\n        <nBulletLevel%d int=\"0\" />\n", type,
                                  type > 0, type);
    }
    EXPECT_TRUE(firstSave.ends_with(bullets + "    </BulletInfo>\n</GameData>\n")) << firstSave;

    // The second launch finds the file of the first and must not take itself for a new game.
    reload();
    EXPECT_FALSE(data.m_bNewSave);
    EXPECT_EQ(player.coin.value(), 28000);
}

TEST_F(SaveFile, EveryKeyIsReadIntoAFieldOfItsOwnAndWrittenBack) {
    // These keys are written but not read back, so a changed value would not survive the round
    // trip.
    const std::regex neverRead("bossLevel|dailyPresentbox|UnlockBulletHelp|nickname|bFreeShareChest.|leftTime0.");
    const std::regex key(R"(<(\w+)>([^<\n]+)<)");
    int checked = 0;
    for (std::sregex_iterator match(firstSave.begin(), firstSave.end(), key), end; match != end; ++match) {
        const std::string name = (*match)[1];
        if (std::regex_match(name, neverRead) || name == "nGamePrincipal1") continue;
        const std::string old = (*match)[2];
        // Makes a value that differs from the default yet still suits the field: "1" becomes "0",
        // otherwise the first character becomes 1, as in "28000" to "18000", "0" to "1" or "-1" to
        // "11".
        const std::string changed = "<" + name + ">" + (old == "1" ? "0" : "1" + old.substr(1)) + "<";
        const std::string edited = replaced(firstSave, match->str(), changed);
        load(edited);
        ASSERT_TRUE(data.saveData());
        // Comparing the whole file shows that the key came back and also that no other key changed
        // with it, as it would if two shared a field.
        EXPECT_EQ(home.read(kSave), edited) << name;
        ++checked;
    }
    // Guards against a pattern that silently matches too little. A new key that is read back
    // raises this number.
    EXPECT_EQ(checked, 122);
}

TEST_F(SaveFile, KeepsChangesUnknownElementsAndAwkwardTexts) {
    load(replaced(firstSave, "<coin>28000</coin>", "<future a=\"1\"><deep>x</deep></future>"));
    EXPECT_EQ(player.coin.value(), 0) << "a missing key leaves the field as constructed";

    player.coin.setValue(77);
    // Only the whole part is saved, so 1234 comes back.
    player.nGamePrincipal = 1234.9;
    player.bBulletLocked[9] = false;
    player.nBulletLevel[3] = 12;
    player.strActContinuous = "";
    // Mixes markup characters, a three-byte character and something that looks like the start of a
    // character reference; it has to come back unchanged.
    player.strActTimeNum = "<a> & \"\xE9\xB1\xBC\" &#x<b";
    // Ends in the first byte of an unfinished character. What becomes of the text is not checked,
    // but written as it is it would make the file unreadable, and the values below would be lost.
    player.strActTimeRank = "cut \xE9";
    ASSERT_TRUE(data.saveData());
    reload();
    EXPECT_EQ(player.coin.value(), 77);
    EXPECT_EQ(player.nGamePrincipal, 1234);
    EXPECT_FALSE(player.bBulletLocked[9]);
    EXPECT_EQ(player.nBulletLevel[3], 12);
    EXPECT_EQ(player.strActContinuous, "");
    EXPECT_EQ(player.strActTimeNum, "<a> & \"\xE9\xB1\xBC\" &#x<b");

    player.strActContinuous = "5,1";
    data.saveData();
    reload();
    EXPECT_EQ(player.strActContinuous, "5,1") << "a key that was once empty is written again";
    // The element that the game does not know has been carried through two saves.
    EXPECT_NE(home.read(kSave).find("<deep>x</deep>"), std::string::npos);
}

TEST_F(SaveFile, WhatIsHeldHasAnElementOfItsOwnOnlyWhileThereIsSome) {
    const std::vector<HeldGrant> held = {stHeldPurchase{3, 1.1}, stHeldJavaGrant{1000, -5}, stHeldGift{500},
                                         stHeldVideoReward{5000}, stHeldPrize{kAwardDiamonds, 7, kRecordCorona}};
    for (const HeldGrant& grant : held) data.m_heldGrants.hold(grant);
    // Kept apart from the held grants while the game runs, but saved after them and, once loaded,
    // waiting in line with the rest.
    data.m_heldGrants.holdOnShow(stHeldPrize{kAwardCoins, 2000, kRecordRedPacket});
    ASSERT_TRUE(data.saveData());
    const std::string text = home.read(kSave);
    EXPECT_TRUE(
        text.ends_with("</BulletInfo>\n    <HeldInfo>\n        <Purchase index=\"3\" multiplier=\"1.1\" />\n"
                       "        <Grant gold=\"1000\" diamonds=\"-5\" />\n        <Gift gold=\"500\" />\n"
                       "        <Video coins=\"5000\" />\n"
                       "        <Prize item=\"4\" amount=\"7\" record=\"13\" />\n"
                       "        <Prize item=\"0\" amount=\"2000\" record=\"14\" />\n"
                       "    </HeldInfo>\n</GameData>\n"))
        << text;

    // Read back, everything waits; what this game does not know is skipped, as is a purchase of no billing item.
    load(replaced(text, "<Gift gold=\"500\" />", "<Gift gold=\"500\" /><Later x=\"1\" /><Purchase index=\"-1\" />"));
    std::vector<HeldGrant> waiting;
    while (const auto grant = data.m_heldGrants.takeNext()) waiting.push_back(*grant);
    // The prize that was held for showing comes last, as in the file.
    auto expected = held;
    expected.push_back(stHeldPrize{kAwardCoins, 2000, kRecordRedPacket});
    EXPECT_EQ(waiting, expected);

    // Taking the grants emptied the store, so the whole section disappears and the file equals
    // that of a first launch.
    ASSERT_TRUE(data.saveData());
    EXPECT_EQ(home.read(kSave), firstSave);
}

TEST_F(SaveFile, RepairsValuesOfOldAndTamperedSaves) {
    std::string text = replaced(firstSave, "<level>0", "<level>101");
    text = replaced(text, "<strFirstDia>00000000000000", "<strFirstDia>10000001");
    text = replaced(text, "<nSubmairType>0", "<nSubmairType>7");
    text = replaced(text, "<coin>28000", "<coin>-4");
    text = replaced(text, "<music>1", "<music>2");
    text = replaced(text, "<logincount>0", "<logincount>3");
    text = replaced(text, "<nCostRmbNum>0", "<nCostRmbNum>2000");
    // A missing element leaves the bullet locked, as constructed, while one without its attribute,
    // like Bullet3 below, reads as unlocked.
    text = replaced(text, "<Bullet0 locked=\"0\" />", "");
    text = replaced(text, "<Bullet3 locked=\"1\" />", "<Bullet3 />");
    // Windows line ends must not disturb the reading.
    load(std::regex_replace(text, std::regex("\n"), "\r\n"));

    EXPECT_EQ(player.level, 50);
    // A shorter flag string is filled up with zeros to its 14 places, so the 8 given here keep
    // their positions.
    EXPECT_EQ(player.strFirstDia, "10000001000000");
    EXPECT_EQ(player.nSubmairType.value(), 0);
    EXPECT_EQ(player.coin.value(), 0);
    EXPECT_FALSE(data.music);
    EXPECT_EQ(CGlobal::m_nLoginCount, 3);
    // Not stored under this name but worked out while loading, from the 2000 spent.
    EXPECT_EQ(player.m_nVipLevel, 2);
    EXPECT_TRUE(player.bBulletLocked[0]);
    EXPECT_FALSE(player.bBulletLocked[3]);
}

TEST_F(SaveFile, ReadsNothingOwnedOrOwedBelowZero) {
    constexpr const char* kCounts[] = {"diamond",        "nSkillAimNum",    "nSkillFreezeNum",   "nSkillSpeedNum",
                                       "nShakeNum",      "nPhoneMoney",     "nTowerTaskMoney",   "nTowerTaskDiamond",
                                       "nTowerTaskCall", "nTowerTaskStart", "nTowerTaskSkillNum"};
    std::string text = firstSave;
    for (const char* key : kCounts) {
        text = replaced(text, engine::format("<%s>0<", key), engine::format("<%s>-1000<", key));
    }
    load(text);
    ASSERT_TRUE(data.saveData());
    // With -1000 read as 0 in these fields, the section must equal that of a first launch again.
    // Keys whose default is -1, such as tTowerLastTime, are rightly not in the list.
    EXPECT_EQ(keysOf("PlayerInfo"), kFirstPlayerInfo);
}

TEST_F(SaveFile, SetsEachUnreadableFileAsideBeforeStartingAnew) {
    const std::string cutShort = firstSave.substr(0, firstSave.size() / 2);
    // Still well-formed, but without the bullet section, which is enough to count as unreadable.
    const std::string noBullets = std::regex_replace(firstSave, std::regex("BulletInfo"), "Other");
    for (const std::string& text : {cutShort, noBullets, std::string("\xEF")}) {
        load(text);
        EXPECT_EQ(home.read(kSave), firstSave);
    }
    // A kept file is not overwritten by the next one; the later ones are numbered from 2.
    EXPECT_EQ(home.read("gamedata.xml.bad"), cutShort);
    EXPECT_EQ(home.read("gamedata.xml.bad2"), noBullets);
    EXPECT_EQ(home.read("gamedata.xml.bad3"), "\xEF");
}

TEST_F(SaveFile, SetsAsideWhatNoReaderCouldTakeSafely) {
    // The 600,000 letters become 200,000 opening tags in the next line, nested deeply enough to
    // exhaust the stack of a reader that recurses.
    const std::string deep = replaced(firstSave, "<PlayerInfo>", "<PlayerInfo>" + std::string(200'000 * 3, 'a'));
    const std::string nested = std::regex_replace(deep, std::regex("aaa"), "<a>");
    // Holds three bytes of a four-byte character.
    const std::string brokenText = replaced(firstSave, "<PlayPhone>0", "<PlayPhone>\xF0\x9F\x90");
    // The reader takes "<='" for unknown markup that ends at the next '>', and nests what follows.
    const std::string unendedQuote = firstSave + "<='" + repeated("<a>", 200'000);
    for (const std::string& text : {nested, brokenText, unendedQuote}) {
        load(text);
        EXPECT_EQ(home.read(kSave), firstSave);
    }
    EXPECT_EQ(home.read("gamedata.xml.bad"), nested);
    EXPECT_EQ(home.read("gamedata.xml.bad2"), brokenText);
    EXPECT_EQ(home.read("gamedata.xml.bad3"), unendedQuote);

    // Growing the file adds a hole rather than data where the file system allows it. At 64 GiB it
    // can hardly be read into memory, so it has to be recognised by its size and moved aside by
    // name.
    std::filesystem::resize_file(home.path() / kSave, std::uintmax_t{64} << 30);
    reload();
    EXPECT_EQ(home.read(kSave), firstSave);
    EXPECT_EQ(std::filesystem::file_size(home.path() / "gamedata.xml.bad4"), std::uintmax_t{64} << 30);
    std::filesystem::remove(home.path() / "gamedata.xml.bad4");
}

TEST_F(SaveFile, SetsAsideAReferenceThatRunsOverMarkup) {
    // A reader that ends "&#x" at the next ';' anywhere takes the end tag into the reference and nests what follows.
    const std::pair<std::string_view, int> crafted[] = {
        {"<a>&#x</a>x;", 85'000},
        {"<a b=\"&#x\"></a>x;\">", 50'000},
        {"<a b='&#x'></a>x;'>", 50'000},
    };
    int bad = 0;
    for (const auto& [piece, times] : crafted) {
        const std::string text = firstSave + repeated(piece, times);
        ASSERT_LE(text.size(), std::size_t{1} << 20) << piece;
        load(text);
        EXPECT_EQ(home.read(kSave), firstSave) << piece;
        // The first file gets the plain name and leaves bad at 1; the second raises it to 2 and is
        // looked for as .bad2, the third as .bad3.
        EXPECT_EQ(home.read(bad++ == 0 ? "gamedata.xml.bad" : "gamedata.xml.bad" + std::to_string(bad)), text);
    }
}

/// How deep the save's reader went: it keeps what it read up to an error, the element that it was in included.
int readerDepth(const std::string& text) {
    TiXmlDocument document;
    parsePadded(document, text);
    return elementDepth(document);
}

TEST(SaveReader, TheDepthGuardPassesNothingThatTheReaderNestsDeeper) {
    // Markup that the reader ends elsewhere than a careless guard would, each piece nesting the reader a level.
    const std::pair<std::string, std::string> shapes[] = {
        {"<='", "<a>"},
        {"", "<a><?xml version=\"></a>\"?>"},
        {"", "<a><?xml foo='x version=\"y' ></a>\"?>"},
    };
    for (const auto& [start, piece] : shapes) {
        const std::string text = start + repeated(piece, 100);
        // Shows first that the reader really nests this shape, about one level for each of the 100
        // pieces; otherwise the guard's refusal below would prove nothing.
        EXPECT_GE(readerDepth(text), 99) << text;
        EXPECT_FALSE(engine::isShallowXml(text)) << text;
    }

    // Fragments that random texts are put together from. "<" and ">" are listed twice and so drawn
    // twice as often.
    constexpr const char* kPieces[] = {"<",       "<",  ">",  ">",         "=",    "\"",     "'",         "!",
                                       "?",       "/",  "-",  " ",         "\n",   "a",      "b",         "xml",
                                       "version", "[",  "]",  "<a>",       "</a>", "/>",     "<!--",      "-->",
                                       "<?xml",   "?>", "<!", "<![CDATA[", "]]>",  "=\"1\"", " version=", "&#x"};
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937 random(3);
    int passed = 0;
    for (int round = 0; round < 200'000; ++round) {
        std::string text;
        for (unsigned count = 1 + random() % 30; count > 0; --count) text += kPieces[random() % std::size(kPieces)];
        const int limit = 1 + static_cast<int>(random() % 3);
        // The guard may refuse a text that is in fact shallow. What matters is that a text it
        // passes is never nested deeper than the limit.
        if (!engine::isShallowXml(text, limit)) continue;
        ++passed;
        ASSERT_LE(readerDepth(text), limit) << text;
    }
    // A guard that refused nearly everything would pass the check above without being tested.
    EXPECT_GT(passed, 20'000);
}

TEST_F(SaveFile, AFullDiskLeavesTheOldFile) {
    // Writing past the file size limit raises this signal, which ends the process by default. Once
    // it is ignored, the write fails with "File too large" instead, much as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops to 1000 bytes, less than a save needs. The hard limit stays, so
    // the old value can be restored.
    const rlimit full{1000, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    player.coin.setValue(5);
    testing::internal::CaptureStderr();
    const bool saved = data.saveData();
    const std::string complaint = testing::internal::GetCapturedStderr();
    const std::string afterSaving = home.read(kSave);
    home.write(kSave, "unreadable");
    // With an unreadable save and no room for a new one the launch has to fail, and the unreadable
    // file must still be under its own name afterwards.
    const bool launched = CDataMgr().init();
    // Lifted before the checks, so that reporting a failure does not run into the limit itself.
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_FALSE(saved);
    EXPECT_EQ(complaint, CDataMgr::s_strDataName + ": not saved: cannot write " + CDataMgr::s_strDataName +
                             ".tmp: File too large\n");
    EXPECT_EQ(afterSaving, firstSave);
    EXPECT_FALSE(launched);
    EXPECT_EQ(home.read(kSave), "unreadable");
}

TEST_F(SaveFile, AFailedSaveSaysSoOnceAndEachLaterSaveTriesAgain) {
    const std::filesystem::path save = home.path() / kSave;
    const auto saveTwice = [&] {
        testing::internal::CaptureStderr();
        // The second save runs only if the first fails, so a failing pair stands for two attempts,
        // whose complaint must appear once.
        const bool saved = data.saveData() || data.saveData();
        return std::pair(saved, testing::internal::GetCapturedStderr());
    };
    const std::string line =
        save.string() + ": not saved: cannot rename " + save.string() + ".tmp to it: Is a directory\n";
    std::filesystem::remove(save);
    // A directory in the save's place makes the final rename fail although the temporary file can
    // be written.
    std::filesystem::create_directory(save);
    EXPECT_EQ(saveTwice(), std::pair(false, line));

    std::filesystem::remove(save);
    player.diamond.setValue(6000);
    EXPECT_EQ(saveTwice(), std::pair(true, std::string()));
    // After the success the save is the only entry left; the temporary file of the failed attempts
    // is gone.
    EXPECT_EQ(std::vector(std::filesystem::directory_iterator(home.path()), {}),
              std::vector{std::filesystem::directory_entry(save)});
    reload();
    EXPECT_EQ(player.diamond.value(), 6000);

    std::filesystem::remove(save);
    std::filesystem::create_directory(save);
    EXPECT_EQ(saveTwice(), std::pair(false, line)) << "failing again after a success is said again";
}

TEST_F(SaveFile, ATakenTemporaryNameIsLeftAsItIsAndTheSaveGoesByAnother) {
    const std::filesystem::path temporary = home.path() / "gamedata.xml.tmp";
    const std::filesystem::path other = home.path() / "other";
    home.write("other", "somebody's");
    // What an earlier save left when it was cut short is reused rather than piled up.
    const std::vector<std::pair<std::function<void()>, bool>> takers = {
        {[&] { home.write("gamedata.xml.tmp/inside", "kept"); }, true},
        {[&] { std::filesystem::create_symlink(other, temporary); }, true},
        {[&] { std::filesystem::create_hard_link(other, temporary); }, true},
        {[&] { home.write("gamedata.xml.tmp", "cut short"); }, false},
        {[&] { mkfifo(temporary.c_str(), 0600); }, true},
    };
    for (const auto& [take, staysTaken] : takers) {
        take();
        // The amount grows in each round, so a save that was skipped without a word would show
        // after the reload.
        player.diamond.setValue(player.diamond.value() + 6000);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(data.saveData());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        const int diamonds = player.diamond.value();
        reload();
        EXPECT_EQ(player.diamond.value(), diamonds);
        // Looks at the name itself, not at what a symbolic link points to.
        EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(temporary)), staysTaken);
        EXPECT_EQ(home.read("other"), "somebody's");
        // The other name used for the save must not be left behind either.
        EXPECT_FALSE(std::filesystem::exists(home.path() / "gamedata.xml.tmp2"));
        std::filesystem::remove_all(temporary);
    }
    EXPECT_EQ(home.read("gamedata.xml.bad"), "") << "nothing was unreadable";
}

TEST_F(SaveFile, ANewFileThatDoesNotReadBackIsMadeOnceMore) {
    std::filesystem::remove(home.path() / kSave);
    // With the save removed, the launch writes a new one, but its first rename does nothing and
    // the file is missing when it is read back. The flag has cleared itself by then, so the second
    // attempt gets through.
    g_renameLies = true;
    reload();
    EXPECT_TRUE(data.m_bNewSave);
    EXPECT_EQ(home.read(kSave), firstSave);
    EXPECT_FALSE(std::filesystem::exists(home.path() / "gamedata.xml.tmp"));
}

TEST_F(SaveFile, TwoHundredKillsWhileSavingLeaveAWholeFile) {
    std::mt19937 random(1);
    for (int kills = 0; kills < 200; ++kills) {
        std::array<int, 2> started{};
        ASSERT_EQ(pipe(started.data()), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // NOLINTNEXTLINE(bugprone-infinite-loop): the child saves until it is killed
        for (bool first = true; saver == 0; first = false) {
            // Both fields get the same number in each save, so a file mixed from two saves would
            // show them unequal.
            player.nDrawNum = ++player.exp;
            data.saveData();
            // Closing the pipe tells the parent that one save is complete, which is what makes the
            // later check that exp has grown valid.
            if (first) close(started[1]);
        }
        // The parent's own copy has to be closed as well, or the read below would never see the
        // end of the pipe.
        close(started[1]);
        char none = 0;
        ASSERT_EQ(read(started[0], &none, 1), 0);
        close(started[0]);
        // Up to 3 milliseconds, so that the kills hit different moments of a save.
        usleep(random() % 3000);
        kill(saver, SIGKILL);
        // Waits until the child is gone, so nothing writes to the directory during the reload.
        waitpid(saver, nullptr, 0);

        // The child counted in its own copy of the memory, so this is still the value from the
        // previous round.
        const int before = player.exp;
        reload();
        ASSERT_GT(player.exp, before);
        ASSERT_EQ(player.nDrawNum, player.exp);
    }
    EXPECT_FALSE(std::filesystem::exists(home.path() / "gamedata.xml.bad"));
}

TEST_F(SaveFile, ADamagedFileIsEitherReadOrKept) {
    std::mt19937 random(2);
    int keptAside = 0;
    for (int round = 0; round < 1500; ++round) {
        const std::string text = damaged(firstSave, random);
        load(text);
        // A readable file is left as it is by loading, so a difference means that it was replaced.
        // The original must then have been kept in full.
        if (home.read(kSave) != text) {
            ASSERT_EQ(home.read("gamedata.xml.bad"), text);
            // Frees the name, so that the next round's file is again kept under .bad, and lets the
            // check after the reload count on its absence.
            std::filesystem::remove(home.path() / "gamedata.xml.bad");
            ++keptAside;
        }
        const int coins = player.coin.value();
        ASSERT_TRUE(coins >= 0 && coins <= money::kMaxCoins) << text;
        // The results of this call and the next are not checked; they only have to cope with
        // whatever the damaged file left in the fields.
        data.getBulletTaxRateEffect();
        CGlobal::sendGoldandDiamondToServer();
        ASSERT_TRUE(data.saveData());
        reload();
        ASSERT_FALSE(std::filesystem::exists(home.path() / "gamedata.xml.bad")) << "saved unreadably:\n" << text;
        // What was read from a damaged file must be stable: saved and loaded once more, the coins
        // are the same.
        ASSERT_EQ(player.coin.value(), coins);
    }
    // Of the 1500 rounds a good share must end either way, otherwise one of the two outcomes would
    // hardly have been tested.
    EXPECT_TRUE(keptAside > 100 && keptAside < 1400) << keptAside;
}

}  // namespace
