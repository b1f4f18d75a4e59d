/*
 * Loads the game's fixed tables at launch into one CFileManager. readConfigXml runs the steps in
 * turn; each XML reader opens a DataFile, turns its elements into records through the helpers
 * above, and adds them to the manager's tables. Values that the game cannot play with go through
 * require, which throws and so ends the loading. The XML readers append to their lists without
 * clearing them, so a second read needs a new instance: purgeRelease, then getSingleton.
 */
#include "foundation/FileManager.h"

#include <climits>
#include <memory>

#include "foundation/Convertor.h"
#include "foundation/DataFile.h"
#include "foundation/DataMgr.h"
#include "foundation/Global.h"
#include "foundation/SoundManager.h"
#include "play/FishType.h"
#include "play/ProbabilityManager.h"

using namespace engine;

namespace {

constexpr int kMaxGroupSize = 7;
/// Far above any real animation or group count; it keeps a damaged number from stalling the loading.
constexpr int kMaxCount = 1000;
// The space in which the path and tide points of the data files are given. The built-in lines do
// not use it: they go through the posRadio overload that takes only the point.
constexpr Size kPathGrid{1280, 720};

struct Line {
    Vec2 start;
    Vec2 end;
};

/// The built-in swim lines, on the design screen. Each is swum both ways.
constexpr Line kSlantedLines[] = {
    {{195, -155}, {200, 810}},  {{44, -155}, {486, 823}},   {{-145, -102}, {1135, 787}}, {{-201, 65}, {861, 802}},
    {{-208, 327}, {1188, 331}}, {{-197, 357}, {1220, -78}}, {{-206, 520}, {1182, 523}},  {{-142, 772}, {1135, -121}},
    {{116, 802}, {1182, 63}},   {{484, 821}, {927, -142}},  {{797, 819}, {793, -140}},
};
constexpr Line kMiddleLine = {{-208, 327}, {1188, 327}};

// Owns the manager: null until the first getSingleton, and again after purgeRelease.
std::unique_ptr<CFileManager> s_pFileMgr;

// A kind that passes is a valid index into m_vecFishInfo once readFishXml has succeeded, because
// that demands at least kFishKindCount rows, each standing at the index equal to its type.
bool isFishKind(int kind) {
    return kind >= 0 && kind < kFishKindCount;
}

stPathInfo straightPath(Vec2 start, Vec2 end) {
    stPathInfo path;
    path.start = start;
    path.end = end;
    return path;
}

// Scales with Convertor::m_curSize as it is at this moment, and the result is what gets stored.
// The current size must therefore be set before the files are read; a later change does not reach
// points already loaded.
Vec2 pathPoint(DataElement element, const char* x = "x", const char* y = "y") {
    Vec2 point{element.pixels(x), element.pixels(y)};
    Convertor::posRadio(kPathGrid, Convertor::m_curSize, point);
    return point;
}

stGemInfo readGem(const DataFile& file, DataElement gem) {
    const int value = gem.integer("value");
    // Above 0 because the rate divides by the value, and at most 32767 because the value is stored
    // as a short.
    file.require(value > 0 && value <= SHRT_MAX, format("a gem has the value %d", value));
    // The rate falls as the value rises, and its fraction is cut off. 0.1f lies slightly above
    // 0.1, so a value of 10 gives about 200.000003, which becomes 200.
    return {.id = static_cast<short>(gem.integer("id")),
            .value = static_cast<short>(value),
            .rate = static_cast<int>(double{0.1f} / value * 10000 * 2),
            .type = gem.integer("type")};
}

// Each property is a child element with a "value" attribute. A missing speed, reapet or sprScale
// keeps the default of stFishInfo, while a missing type or score reads as 0; readFishXml then
// refuses the 0 score.
stFishInfo readFishKind(DataElement fish) {
    stFishInfo info;
    info.moveAction = fish["moveAction"].text("value");
    info.catchAction = fish["catchAction"].text("value");
    info.speed = fish["speed"].real("value", info.speed);
    info.type.setValue(fish["type"].integer("value"));
    info.score.setValue(fish["score"].integer("value"));
    info.curScore.setValue(info.score.value());
    info.reapet = fish["reapet"].integer("value", info.reapet);
    info.sprScale = fish["sprScale"].real("value", info.sprScale);
    return info;
}

stFishColInfo readFishCircles(DataElement shape) {
    stFishColInfo info{shape.integer("fishtype"), shape.pixels("r"), {}};
    for (const DataElement circle : shape.all("circle")) {
        info.circles.emplace_back(Vec2{circle.pixels("x"), circle.pixels("y")}, circle.pixels("r"));
    }
    return info;
}

stMoneyCombo readCombo(DataElement element) {
    stMoneyCombo combo;
    combo.score = element.integer("score");
    combo.total = element.integer("total");
    const auto coins = element.all("index");
    // The coins are the numbers between the tags, not attributes. Those beyond the size of index
    // are ignored, and slots without a coin keep their initial value.
    for (std::size_t i = 0; i < std::min(coins.size(), combo.index.size()); ++i) combo.index[i] = coins[i].content();
    return combo;
}

stBaseQueue readTideRow(const DataFile& file, DataElement base, bool bezier) {
    stBaseQueue row;
    for (const DataElement leg : base["path"].all("bezier")) {
        // Legs count only in a Bezier tide, and only until the row's leg array is full; the rest
        // are skipped without an error.
        if (!bezier || row.legCount == std::ssize(row.legs)) break;
        row.legs[row.legCount++] = {pathPoint(leg["end"]), pathPoint(leg["control_1"]), pathPoint(leg["control_2"])};
    }
    for (const DataElement fish : base["fishes"].all("fish")) {
        const int kind = fish.integer("type");
        // Checked before the fish is stored, so that no tide holds a kind outside the fish table.
        file.require(isFishKind(kind), format("a tide has the unknown fish kind %d", kind));
        row.fishes.push_back({kind, pathPoint(fish, "sx", "sy"), pathPoint(fish, "ex", "ey")});
    }
    file.require(!row.fishes.empty(), "a tide has a row without fish");
    return row;
}

stQueuePathInfo readTide(const DataFile& file, DataElement queue) {
    stQueuePathInfo tide{queue.real("moveSpeed"), queue.real("intervalTime"), queue.text("type"), {}};
    // A missing or absurd speed reads as 0, so this catches it along with zero and negative ones.
    file.require(tide.moveSpeed > 0, "a tide does not move");
    // The tide's type decides whether the rows keep their legs, so it has to be read before them.
    for (const DataElement base : queue.all("base")) tide.bases.push_back(readTideRow(file, base, tide.isBezier()));
    file.require(!tide.bases.empty(), "a tide has no rows");
    return tide;
}

}  // namespace

CFileManager& CFileManager::getSingleton() {
    if (!s_pFileMgr) s_pFileMgr = std::make_unique<CFileManager>();
    return *s_pFileMgr;
}

// References from getSingleton, and pointers into the tables, dangle after this. The next
// getSingleton makes an empty manager that has to be loaded again.
void CFileManager::purgeRelease() {
    s_pFileMgr.reset();
}

// A table that the game cannot play with stops the launch, naming the file and its fault, rather than crash in play.
void CFileManager::readConfigXml() {
    readResourceXml(CGlobal::relativePath("data/resource.krel"));
    const std::string fishFile = CGlobal::relativePath("data/fish.krel");
    readFishXml(fishFile);
    readPathXml(CGlobal::relativePath("data/path.krel"));
    addFixedLines();
    readFortXml(CGlobal::relativePath("data/fort.krel"));
    // This reader reports failure by its result, so it is turned here into the exception that the
    // other tables throw, under the fish file's name.
    if (!CProbabilityManager::instance().ReadManageCenterXml()) throw DataError(fishFile, "it gives no catch chances");

    readBarrageCSV(CGlobal::relativePath("data/barrageText.csv"));
    readNameCSV(CGlobal::relativePath("data/name.csv"));
    readNameCsvOne(CGlobal::relativePath("data/randName.csv"));
    const std::string& nickname = CDataMgr::player().m_strNickName;
    // The forbidden words are loaded only while the player has no nickname, and "0" counts as
    // none. The player's record must be filled before this runs for the test to mean anything.
    if (nickname.empty() || nickname == "0") readForbiddenTextCSV(CGlobal::relativePath("data/forbiddenText.csv"));
}

void CFileManager::readResourceXml(const std::string& path) {
    const DataFile file(path);
    const DataElement root = file["Resource"];

    for (const DataElement image : root["ImageResource"].all("Image")) {
        m_vecImageInfo.push_back(
            {CGlobal::relativePath(image.text("name")) + ".spr", image.integer("id"), image.integer("plist") == 1});
    }
    file.require(!m_vecImageInfo.empty(), "it lists no image");

    for (const DataElement action : root["ActionResource"].all("Action")) {
        const int frameCount = action.integer("framenum");
        file.require(frameCount <= kMaxCount, format("an animation has %d frames", frameCount));
        m_vecActionInfo.push_back({action.text("framename"), frameCount, action.real("speed")});
    }
    for (const DataElement sound : root["SoundResource"].all("Sound")) {
        // Sounds go straight to the sound manager and are not kept here. Any type other than 1 is
        // passed on as 0.
        CSoundManager::getSingleton().loadSound({sound.text("name"), sound.integer("id"),
                                                 sound.integer("type") == 1 ? 1 : 0, sound.integer("bload") == 1,
                                                 sound.integer("localize") == 1});
    }
    for (const DataElement effect : root["EffectResource"].all("Effect")) {
        m_vecEffectInfo.push_back({CGlobal::relativePath(effect.text("name")), effect.integer("id")});
    }
    for (const DataElement text : root["GameText"].all("text")) {
        const int id = text.integer("id");
        // emplace keeps the first text of an id; a later duplicate is ignored.
        m_mapGameText.emplace(id, stGameText{id, text.text("chinese"), text.text("english"), text.text("arabic")});
    }
    for (const DataElement element : root["GemInfo"].all("Gem")) {
        const stGemInfo gem = readGem(file, element);
        // As with the texts, the first gem of an id wins.
        m_mapGemInfo.emplace(gem.id, gem);
    }
    file.require(!m_mapGemInfo.empty(), "it lists no gem");
}

void CFileManager::readFishXml(const std::string& path) {
    const DataFile file(path);

    for (const DataElement fish : file["fishes"].all("fish")) {
        // The size before the row is added is the index that it will take, so the types in the
        // file must run 0, 1, 2 and so on without a gap.
        const auto kind = std::ssize(m_vecFishInfo);
        const stFishInfo& info = m_vecFishInfo.emplace_back(readFishKind(fish));
        file.require(info.type.value() == kind, format("fish kind %d is not in its place", kind));
        file.require(info.score.value() > 0, format("fish kind %d has no score above 0", kind));
    }
    // Extra kinds at the end are accepted; too few are not.
    file.require(m_vecFishInfo.size() >= kFishKindCount,
                 format("it has %d fish kinds, not %d", m_vecFishInfo.size(), kFishKindCount));

    for (const DataElement element : file["fishGroups"].all("fishGroup")) {
        const stFishGroupInfo group{element["fishtype"].integer("value"), element["groupsize"].integer("value"),
                                    element["offset"].pixels("value")};
        const int count = element.integer("groupsnum");
        // A count of 0 or less leaves the group out before its other fields are checked, so a
        // disabled group may hold bad values.
        if (count <= 0) continue;
        file.require(count <= kMaxCount, format("a group is to be made %d times", count));
        file.require(isFishKind(group.fishtype), format("a group has the unknown fish kind %d", group.fishtype));
        file.require(group.groupsize >= 1 && group.groupsize <= kMaxGroupSize,
                     format("a group has %d fish, not 1 to %d", group.groupsize, kMaxGroupSize));
        // The group is entered once for each time it is to be made: a groupsnum of 5 adds five
        // equal entries.
        m_vecFishGroup.insert(m_vecFishGroup.end(), count, group);
    }
    file.require(!m_vecFishGroup.empty(), "it has no fish group");

    for (const DataElement shape : file["fishCols"].all("fishCol")) m_vecFishColInfo.push_back(readFishCircles(shape));
    for (const DataElement element : file["Money"].all("combo")) {
        const stMoneyCombo combo = readCombo(element);
        // Keyed by score; the last combo of a score replaces earlier ones.
        m_mapMoneyCombo[combo.score] = combo;
    }
}

void CFileManager::readPathXml(const std::string& path) {
    const DataFile file(path);
    for (const DataElement line : file["Path"]["Track_shark"].all("line")) {
        m_vecLinePath.push_back(straightPath(pathPoint(line, "sx", "sy"), pathPoint(line, "ex", "ey")));
    }
    file.require(!m_vecLinePath.empty(), "it has no swim line");
    for (const DataElement queue : file["Path"].all("Queue")) m_vecQueuePath.push_back(readTide(file, queue));
    file.require(!m_vecQueuePath.empty(), "it has no tide");
}

// Fills an empty list in a fixed order: the 11 slanted lines at 0 to 10, the same lines reversed
// at 11 to 21, then the middle line and its reverse at 22 and 23. Adding a slanted line shifts the
// indexes after it.
void CFileManager::addFixedLines() {
    const auto addLine = [this](Vec2 start, Vec2 end) {
        Convertor::posRadio(start);
        Convertor::posRadio(end);
        m_vecFixedLinePath.push_back(straightPath(start, end));
    };
    for (const Line& line : kSlantedLines) addLine(line.start, line.end);
    for (const Line& line : kSlantedLines) addLine(line.end, line.start);
    addLine(kMiddleLine.start, kMiddleLine.end);
    addLine(kMiddleLine.end, kMiddleLine.start);
}

void CFileManager::readFortXml(const std::string& path) {
    const DataFile file(path);
    for (const DataElement fort : file["forts"].all("fort")) {
        stFortInfo info;
        info.type = fort["type"].integer("value");
        info.score = fort["score"].integer("value");
        info.framename = fort["framename"].text("value");
        info.aniname = fort["aniname"].text("value");
        info.speed = fort["speed"].pixels("value");
        info.bulletsize = fort["bulletsize"].real("value", info.bulletsize);
        info.bullettype = fort["bullettype"].integer("value");
        info.anchorpoint = {fort["anchorpoint"].real("value0", info.anchorpoint.x),
                            fort["anchorpoint"].real("value1", info.anchorpoint.y)};
        info.taxrate = fort["taxrate"].real("value", info.taxrate);
        // A later cannon of the same type replaces the earlier one, and one without a type goes
        // under 0.
        m_mapFortInfo[info.type] = info;
    }
    file.require(!m_mapFortInfo.empty(), "it has no cannon");
}
