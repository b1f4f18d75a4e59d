/*
 * Writes a small set of data files into a sandbox, reads them through Config and CFileManager, and
 * checks either the resulting tables or the text of the DataError. The plain texts in kFiles are
 * the common base: put scrambles the .krel ones on their way to disk, edit changes one spot of a
 * base text, and readAll drops the earlier state and reads again. Loops over faults put the good
 * file back after each one, so that a round meets a single fault.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "Damage.h"
#include "foundation/Convertor.h"
#include "foundation/DataMgr.h"
#include "foundation/FileManager.h"
#include "foundation/GameText.h"
#include "foundation/Global.h"
#include "foundation/JniMgr.h"
#include "foundation/SoundManager.h"
#include "support/Sandbox.h"

using namespace engine;

namespace {

constexpr const char* kConfig = "billingInfo.krel";
constexpr const char* kResource = "teRes/data/resource.krel";
constexpr const char* kFish = "teRes/data/fish.krel";
constexpr const char* kPath = "teRes/data/path.krel";
constexpr const char* kFort = "teRes/data/fort.krel";
constexpr const char* kBarrage = "teRes/data/barrageText.csv";
constexpr const char* kRandName = "teRes/data/randName.csv";

// Row k gets type k and score k + 2, so kind 7 scores 9 and kind 29 scores 31. The edits below
// find their rows by these numbers.
std::string fishKinds() {
    std::string rows;
    for (int kind = 0; kind < 30; ++kind) {
        rows += format(R"(<fish><speed value="1.5"/><type value="%d"/><score value="%d"/></fish>)", kind, kind + 2);
    }
    return rows;
}

std::string item(int id, int price, const char* channel) {
    return format(R"(<billing><billingId int="%d"/><billingPrice int="%d"/><bPaySdk_%s bool="true"/></billing>)", id,
                  price, channel);
}

/// A small, complete set of data files, as plain text.
const std::map<std::string, std::string> kFiles = {
    {kConfig, R"(<configes><config><resourceDir string="teRes"/><autoPaySdk string="00000"/>
        <about string="%s %s %s %n %d"/><serviceQQ string="42"/><companyName string="Firm"/></config></configes>
        <billings>)" +
                  item(19, 100, "CMGC") + item(19, 200, "CMGC") + item(20, 300, "CU") + item(21, 400, "MM") +
                  "</billings>"},
    {kResource, R"(<Resource><ImageResource><Image id="1" name="spr/a" plist="1"/></ImageResource>
        <ActionResource><Action framename="Swim" framenum="4" speed="1.2"/></ActionResource>
        <SoundResource><Sound name="shot" id="3" type="1" bload="1"/><Sound name="voice" id="236" type="1" bload="1"/>
        <Sound name="tune" id="100" type="0" bload="1"/></SoundResource>
        <GameText><text id="8" chinese="first"/><text id="8" chinese="second"/></GameText>
        <GemInfo><Gem id="1" value="3" type="0"/></GemInfo></Resource>)"},
    {kFish, "<fishes>" + fishKinds() + R"(</fishes><fishGroups><fishGroup groupsnum="3"><fishtype value="4"/>
        <groupsize value="7"/><offset value="20"/></fishGroup><fishGroup groupsnum="0"/></fishGroups>
        <fishCols><fishCol fishtype="4" r="30"><circle x="1" y="2" r="9"/></fishCol></fishCols>
        <Money><combo score="6" total="2"><index>5</index><index>1</index></combo></Money>)"},
    {kPath, R"(<Path><Track_shark><line sx="0" sy="720" ex="640" ey="0"/></Track_shark>
        <Queue moveSpeed="1" intervalTime="0.5" type="Bezier"><base><path><bezier><control_1 x="128" y="0"/>
        <control_2 x="256" y="0"/><end x="384" y="0"/></bezier><bezier/><bezier/><bezier/></path>
        <fishes><fish type="2" sx="0" sy="0" ex="1280" ey="0"/></fishes></base></Queue></Path>)"},
    {kFort, R"(<forts><fort><type value="1"/><score value="100"/></fort>
        <fort><type value="1"/><score value="200"/><anchorpoint value0="0.25" value1="1"/></fort></forts>)"},
    {kBarrage, "// a comment\none|not this\r\ntw// joins\no,second column\nNULL\nno line feed"},
    {"teRes/data/name.csv", "a,b,c\n"},
    {kRandName, "A,,B\nNULL,NULL,C,D,E\n"},
    {"teRes/data/forbiddenText.csv", "ab\n\xE9\xB1\xBC\n"},
};

class DataFiles : public testing::Test {
protected:
    DataFiles() {
        files().setAssetRoots({root.path()});
        CGlobal::setCurLanguage(CGlobal::kEditionLanguage);
        Convertor::setVirtualResolution({1920, 1440}, {960, 640});
        for (const auto& [name, text] : kFiles) put(name, text);
    }

    void put(const std::string& name, const std::string& text) const {
        root.write(name, name.ends_with(".krel") ? scrambled(text) : text);
    }
    // Starts from the text in kFiles, not from what is on disk, so a second edit of the same file
    // undoes the first. When `from` does not occur, this throws rather than testing an unchanged
    // file.
    void edit(const std::string& name, const std::string& from, const std::string& to) const {
        put(name, replaced(kFiles.at(name), from, to));
    }

    /// Reads everything afresh. Returns the fault, if any.
    static std::string readAll() {
        CFileManager::purgeRelease();
        // This map is static, so an item left from an earlier read could satisfy a later lookup.
        Config::m_mapShopInfo.clear();
        // Only a DataError counts as a refusal. Another exception leaves the function and fails
        // the test.
        try {
            Config::initConfig();
            tables().readConfigXml();
        } catch (const DataError& error) {
            return error.what();
        }
        return "";
    }
    // Fetched anew on each call, because readAll purges the singleton. Do not keep a reference
    // into the tables across a readAll.
    static CFileManager& tables() { return CFileManager::getSingleton(); }

    Sandbox root;
};

TEST_F(DataFiles, FillsTheTablesAndRescalesThePaths) {
    ASSERT_EQ(readAll(), "");
    EXPECT_EQ(tables().m_vecImageInfo.at(0).path, "teRes/spr/a.spr");
    // Id 8 is listed twice, and the first text stays.
    EXPECT_EQ(gameText(kTextNoticeTitle), "first");
    EXPECT_EQ(tables().m_mapGemInfo.at(1).rate, 666);
    // The three sounds all have bload 1, yet tune, of type 0, and voice, with the id 236, stay out
    // of the list.
    EXPECT_EQ(CSoundManager::getSingleton().m_vecPreload, std::vector<std::string>{"teRes/sound/shot.ogg"});

    EXPECT_EQ(tables().m_vecFishInfo.at(29).curScore.value(), 31);
    // groupsnum repeats a group: three copies of the first and none of the second.
    EXPECT_EQ(tables().m_vecFishGroup.size(), 3);
    EXPECT_EQ(tables().m_vecFishColInfo.at(0).circles.at(0).m_nRadius, 9);
    const auto& coins = tables().m_mapMoneyCombo.at(6).index;
    EXPECT_EQ(std::vector(coins.begin(), coins.begin() + 3), (std::vector{5, 1, -1}));
    // Two forts have type 1, and here the later one wins, unlike the texts above.
    EXPECT_EQ(tables().m_mapFortInfo.at(1).score, 200);
    EXPECT_EQ(tables().m_mapFortInfo.at(1).anchorpoint, Vec2(0.25, 1));

    // x grows by 1.5 and y by 2: (0, 720) becomes (0, 1440), and (640, 0) becomes (960, 0).
    EXPECT_EQ(tables().m_vecLinePath.at(0).start, Vec2(0, 1440));
    EXPECT_EQ(tables().m_vecLinePath.at(0).end, Vec2(960, 0));
    const stBaseQueue& row = tables().m_vecQueuePath.at(0).bases.at(0);
    EXPECT_EQ(row.legCount, 3);
    EXPECT_EQ((std::array{row.legs[0].control1.x, row.legs[0].control2.x, row.legs[0].end.x}),
              (std::array{192.f, 384.f, 576.f}));
    ASSERT_EQ(tables().m_vecFixedLinePath.size(), 24);
    EXPECT_EQ(tables().m_vecFixedLinePath[11].start, Vec2(400, 1822.5));
}

TEST_F(DataFiles, NamesTheFileAndTheFaultOfWhatCannotBeUsed) {
    const std::array<const char*, 4> edits[] = {
        {kConfig, "\"teRes\"", "\"\"", "no resource directory"},
        {kResource, "</Resource>", "", "malformed"},
        {kResource, "<Gem ", "<Stone ", "no gem"},
        {kResource, "value=\"3\"", "value=\"0\"", "a gem has the value 0"},
        {kFish, "<score value=\"9\"", "<score value=\"0\"", "kind 7 has no score"},
        {kFish, R"(<fish><speed value="1.5"/><type value="29"/><score value="31"/></fish>)", "", "29 fish kinds"},
        {kFish, "groupsize value=\"7\"", "groupsize value=\"8\"", "a group has 8 fish"},
        {kPath, "type=\"2\"", "type=\"30\"", "unknown fish kind 30"},
    };
    // The good file goes back even after a mismatch, since EXPECT_TRUE does not leave the lambda.
    const auto expectFault = [this](const std::string& file, const char* fault) {
        const std::string message = readAll();
        EXPECT_TRUE(message.starts_with(file + ": ") && message.find(fault) != std::string::npos) << message;
        put(file, kFiles.at(file));
    };
    for (const auto& [file, from, to, fault] : edits) {
        edit(file, from, to);
        expectFault(file, fault);
    }
    // The first of four header bytes picks the key, and scrambled writes 7 there. Three bytes are
    // less than a header, 10 picks no key, and 1 picks one that does not fit the body.
    for (const auto& [bytes, fault] : {std::pair<std::string, const char*>{"abc", "too short"},
                                       {"\x0A" + scrambled(kFiles.at(kFort)).substr(1), "no known key"},
                                       {"\x01" + scrambled(kFiles.at(kFort)).substr(1), "wrong key"}}) {
        // Written directly, since put would scramble these bytes once more.
        root.write(kFort, bytes);
        expectFault(kFort, fault);
    }
    std::filesystem::remove(root.path() / kBarrage);
    expectFault(kBarrage, "missing");
}

TEST_F(DataFiles, KeepsATideOfAnUnknownTypeWithItsFishAndNoLegs) {
    edit(kPath, "\"Bezier\"", "\"Spiral\"");
    ASSERT_EQ(readAll(), "");
    const stQueuePathInfo& tide = tables().m_vecQueuePath.at(0);
    EXPECT_EQ(tide.type, "Spiral");
    EXPECT_EQ(tide.bases.at(0).legCount, 0);
    EXPECT_EQ(tide.bases.at(0).fishes.size(), 1u);
}

TEST_F(DataFiles, RefusesFilesTooDeepTooLargeOrNotUtf8) {
    // These elements are never closed, but the expected fault is the depth, not the missing end
    // tags.
    std::string deep;
    for (int i = 0; i < 200'000; ++i) deep += "<fort>";
    // E9 B1 begins a three-byte character and lacks its last byte; FF occurs nowhere in UTF-8.
    const std::array<std::string, 4> edits[] = {
        {kFort, "<forts>", "<forts>" + deep, "nest too deeply"},
        {kResource, "chinese=\"first\"", "chinese=\"\xE9\xB1\"", "broken UTF-8"},
        {kBarrage, "one", "\xFFone", "broken UTF-8"},
    };
    for (const auto& [file, from, to, fault] : edits) {
        edit(file, from, to);
        const std::string message = readAll();
        EXPECT_TRUE(message.starts_with(file + ": ") && message.find(fault) != std::string::npos) << message;
        put(file, kFiles.at(file));
    }
    // This makes the file 64 GiB long, so its size has to be judged before its contents are
    // loaded. It is not put back, so nothing may be read after it in this test.
    std::filesystem::resize_file(root.path() / kFish, std::uintmax_t{64} << 30);
    EXPECT_EQ(readAll(), std::string(kFish) + ": the file is too large");
}

TEST_F(DataFiles, SellsTheItemsOfTheOperatorsPaymentChannel) {
    // CMGC items are the fallback: cu gets item 20 with 10100, but item 19 with 01000 or with no
    // switches. Item 19 is in the file twice, at 100 and 200, and the first price stays.
    const struct {
        const char* switches;
        const char* provider;
        int item;
        int price;
    } cases[] = {{"00000", "cm", 19, 100},
                 {"01000", "cu", 19, 100},
                 {"10100", "cu", 20, 300},
                 {"10100", "ct", 21, 400},
                 {"", "cu", 19, 100}};
    for (const auto& [switches, provider, id, price] : cases) {
        edit(kConfig, "00000", switches);
        CGlobal::m_sConfigParams[0] = provider;
        CGlobal::m_nProvidersId = CJniMgr::getProvidersId();
        ASSERT_EQ(readAll(), "");
        EXPECT_EQ(tables().m_mapBillingInfo.size(), 1) << switches;
        EXPECT_EQ(Config::m_mapShopInfo.at(id).billingPrice.value(), price) << switches;
    }
}

TEST_F(DataFiles, BuildsTheAboutTextSafelyAndTheShopByEdition) {
    // The 600 characters must come through whole, beside a %n in the file's about text, which C's
    // printf would take as an order to write through a pointer.
    CGlobal::m_sConfigParams = {"cm", std::string(600, 'x'), "2.3"};
    ASSERT_EQ(readAll(), "");
    EXPECT_TRUE(gameConfig().about.starts_with(std::string(600, 'x') + " 2.3 "));
    EXPECT_TRUE(gameConfig().about.ends_with(" \nFirm\n42"));
    EXPECT_FALSE(Config::m_mapShopInfo.contains(kItemSmallCoins));
    EXPECT_EQ(g_TreasuerGoldFishNum[1], 9);
    EXPECT_EQ(Config::m_mapShopInfo.at(209).billingPrice.value(), 10000);

    edit(kConfig, "teRes", "moResFan");
    // Only the config is read again, because the sandbox keeps its tables under teRes. The shop is
    // not cleared here, so the check before the edit is what proves the item new.
    Config::initConfig();
    EXPECT_TRUE(Config::m_mapShopInfo.contains(kItemSmallCoins));
    EXPECT_EQ(g_TreasuerGoldFishNum[1], 12);
}

TEST_F(DataFiles, TheAboutTextIsFormattedOnceWithTheSettingsOfEveryConfig) {
    CGlobal::m_sConfigParams = {"cm", "v1", "v2"};
    edit(kConfig, "</config></configes>", R"(</config><config><companyName string="Later"/></config></configes>)");
    ASSERT_EQ(readAll(), "");
    // The later companyName replaces Firm, while 42 stays from the first config. The third %s
    // comes out empty, which leaves two spaces before the %n, itself kept as plain text.
    EXPECT_EQ(gameConfig().about, "v1 v2  %n \nLater\n42");
}

TEST_F(DataFiles, WordListsFollowTheirDialectAndNeverRunDry) {
    ASSERT_EQ(readAll(), "");
    // A bar or a comma ends a text. The comment after "tw" takes its line feed along, so "tw" and
    // "o" join to "two". NULL and the last line, which has no line feed, are dropped.
    const std::set<std::string> comments{tables().getBarrageText(), tables().getBarrageText()};
    EXPECT_EQ(comments, (std::set<std::string>{"one", "two"}));
    EXPECT_TRUE(comments.contains(tables().getBarrageText()));

    std::set<std::string> names;
    for (int i = 0; i < 6; ++i) names.insert(tables().getAutoNickname());
    // A goes before B, C and D, and each of these goes before E. That makes six names, which six
    // calls must give without a repeat.
    EXPECT_EQ(names, (std::set<std::string>{"AB", "AC", "AD", "BE", "CE", "DE"}));
    EXPECT_EQ(tables().getAutoNickname().size(), 4) << "a used name with a number";

    EXPECT_FALSE(tables().checkNickname("ab \xE9\xB1\xBC ab"));
    EXPECT_TRUE(tables().checkNickname("ba"));
    // The first match of each word is masked with one star per character, not per byte, and the
    // second "ab" stays. Checking the accepted "ba" did not replace this text.
    EXPECT_EQ(tables().getCheckBarrageText(), "** * ab");
}

TEST_F(DataFiles, ADamagedFileIsEitherReadOrRefused) {
    std::mt19937 random(3);
    int refused = 0;
    for (const auto& [name, text] : kFiles) {
        for (int round = 0; round < 400; ++round) {
            // The damage comes before the scrambling, so a .krel file keeps its key header and the
            // accidents reach the parser.
            put(name, damaged(text, random));
            const std::string fault = readAll();

            if (!fault.empty()) {
                ++refused;
                continue;
            }
            ASSERT_GE(tables().m_vecFishInfo.size(), 30);
            ASSERT_FALSE(tables().getAutoNickname().empty());
            tables().checkNickname(tables().getBarrageText());
        }
        put(name, text);
    }
    // Nine files of 400 rounds make 3600 reads. The bounds catch a reader that refuses almost
    // nothing or more than about half.
    EXPECT_TRUE(refused > 500 && refused < 2000) << refused;
}

}  // namespace
