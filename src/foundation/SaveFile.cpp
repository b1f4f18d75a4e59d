#include <fcntl.h>
#include <sys/stat.h>
#include <tinyxml.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <system_error>
#include <utility>

#include "foundation/DataMgr.h"
#include "foundation/Global.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveText.h"
#include "foundation/SmallTools.h"
#include "foundation/StatiHelper.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMaxLevel = 100;
constexpr int kLevelOfDamagedSave = 50;
/// Old saves have first-purchase flags for the diamond packs only.
constexpr std::size_t kDiamondPackFlags = 8;
constexpr std::size_t kGoldPackFlags = 6;
constexpr int kStatNewSave = 1;
/// A hundred times a real save: a larger file is none of this game's, and would be slow to read and rewrite.
constexpr std::size_t kMaxSaveBytes = std::size_t{1} << 20;

/// The sections of a document; null where it lacks one. HeldInfo is there only while something is held, and older
/// games keep it as they keep any element that they do not know.
struct Sections {
    explicit Sections(TiXmlDocument& document) {
        const TiXmlHandle root = TiXmlHandle(&document).FirstChildElement("GameData");
        game = root.ToElement();
        app = root.FirstChildElement("AppInfo").ToElement();
        player = root.FirstChildElement("PlayerInfo").ToElement();
        bullets = root.FirstChildElement("BulletInfo").ToElement();
        held = root.FirstChildElement("HeldInfo").ToElement();
    }
    bool complete() const { return app && player && bullets; }

    TiXmlElement* game;
    TiXmlElement* app;
    TiXmlElement* player;
    TiXmlElement* bullets;
    TiXmlElement* held;
};

/// The child of that name, appended when there is none.
TiXmlElement& childOf(TiXmlNode& parent, const std::string& name) {
    if (TiXmlElement* child = parent.FirstChildElement(name.c_str())) return *child;
    return *parent.InsertEndChild(TiXmlElement(name.c_str()))->ToElement();
}

/// Writes the text of the section's element named key, appending the element when there is none.
void setValueForKey(TiXmlElement& section, const char* key, const std::string& text) {
    TiXmlElement& element = childOf(section, key);
    // An element without text takes the value too: left as it is, its key would never be saved again.
    element.Clear();
    element.InsertEndChild(TiXmlText(text.c_str()));
}

void setIntForKey(TiXmlElement& section, const char* key, int value) {
    setValueForKey(section, key, std::to_string(value));
}

void setBoolForKey(TiXmlElement& section, const char* key, bool value) {
    setIntForKey(section, key, value ? 1 : 0);
}

void setStringForKey(TiXmlElement& section, const char* key, const std::string& text) {
    // Broken UTF-8 would make the whole save unreadable.
    setValueForKey(section, key, engine::encodeUtf8(engine::decodeUtf8(text)));
}

/// The text of the section's element named key: null when there is no such element, empty when it has no text.
const char* getValueForKey(const TiXmlElement& section, const char* key) {
    const TiXmlElement* element = section.FirstChildElement(key);
    if (!element) return nullptr;
    return element->GetText() ? element->GetText() : "";
}

// The typed readers are for keys that exist.

int getIntForKey(const TiXmlElement& section, const char* key) {
    return SmallTools::toInt(getValueForKey(section, key));
}

bool getBoolForKey(const TiXmlElement& section, const char* key) {
    return getIntForKey(section, key) == 1;
}

std::string getStringForKey(const TiXmlElement& section, const char* key) {
    return getValueForKey(section, key);
}

void validationIntValue(TiXmlElement& element, const char* name, int value) {
    element.SetAttribute(name, value);
}

/// An attribute as a number, 0 when the element lacks it.
int getValidationIntValue(const TiXmlElement& element, const char* name) {
    const char* text = element.Attribute(name);
    return text ? SmallTools::toInt(text) : 0;
}

struct FieldReader {
    void operator()(SaveKey::NewFileOnly) const {}
    void operator()(SaveKey::Constant) const {}
    void operator()(int* field) const { *field = getIntForKey(section, key); }
    void operator()(bool* field) const { *field = getBoolForKey(section, key); }
    void operator()(double* field) const { *field = getIntForKey(section, key); }
    void operator()(std::string* field) const { *field = getStringForKey(section, key); }
    void operator()(CEncryptValue<int>* field) const { field->setValue(getIntForKey(section, key)); }

    const TiXmlElement& section;
    const char* key;
};

struct FieldWriter {
    void operator()(SaveKey::NewFileOnly) const {}
    void operator()(SaveKey::Constant) const { setValueForKey(section, key.name, key.firstValue); }
    void operator()(int* field) const { setIntForKey(section, key.name, *field); }
    void operator()(bool* field) const { setBoolForKey(section, key.name, *field); }
    void operator()(double* field) const { setIntForKey(section, key.name, money::truncate(*field)); }
    void operator()(std::string* field) const { setStringForKey(section, key.name, *field); }
    void operator()(CEncryptValue<int>* field) const { setIntForKey(section, key.name, field->value()); }

    TiXmlElement& section;
    const SaveKey& key;
};

void createKeys(TiXmlElement& section, const std::vector<SaveKey>& keys) {
    for (const SaveKey& key : keys) setValueForKey(section, key.name, key.firstValue);
}

/// Keys that the section lacks leave their fields as they are.
void readKeys(const TiXmlElement& section, const std::vector<SaveKey>& keys) {
    for (const SaveKey& key : keys) {
        if (getValueForKey(section, key.name)) std::visit(FieldReader{section, key.name}, key.field);
    }
}

void writeKeys(TiXmlElement& section, const std::vector<SaveKey>& keys) {
    for (const SaveKey& key : keys) std::visit(FieldWriter{section, key}, key.field);
}

std::string lockName(int type) {
    return "Bullet" + std::to_string(type);
}

std::string levelName(int type) {
    return "nBulletLevel" + std::to_string(type);
}

/// A missing Bullet element reads as locked and a missing level as 0, as in a new file.
void readBullets(const TiXmlElement& section, stPlayerData& player) {
    for (int type = 0; type < kBulletTypeCount; ++type) {
        const TiXmlElement* lock = section.FirstChildElement(lockName(type).c_str());
        const TiXmlElement* level = section.FirstChildElement(levelName(type).c_str());
        player.bBulletLocked[type] = !lock || getValidationIntValue(*lock, "locked") == 1;
        player.nBulletLevel[type] = level ? getValidationIntValue(*level, "int") : 0;
    }
}

void writeBullets(TiXmlElement& section, const stPlayerData& player) {
    // Each type has its element, added where a file lacks it, so that no type after a gap goes unsaved.
    for (int type = 0; type < kBulletTypeCount; ++type) {
        validationIntValue(childOf(section, lockName(type)), "locked", player.bBulletLocked[type] ? 1 : 0);
        validationIntValue(childOf(section, levelName(type)), "int", player.nBulletLevel[type]);
    }
}

/// Written so that it reads back as the same number, whatever the locale.
std::string doubleText(double value) {
    std::array<char, 32> text{};
    return std::string(text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr);
}

double doubleAttribute(const TiXmlElement& element, const char* name, double whenMissing) {
    const char* text = element.Attribute(name);
    double value = whenMissing;
    if (text) std::from_chars(text, text + std::strlen(text), value);
    return value;
}

/// One element a grant: Purchase, Grant, Gift, Video, Prize or PhonePrompt. An element of another name is skipped, as
/// is a purchase without a billing index.
std::vector<HeldGrant> readHeld(const TiXmlElement& section) {
    std::vector<HeldGrant> grants;
    for (const TiXmlElement* element = section.FirstChildElement(); element; element = element->NextSiblingElement()) {
        const std::string& kind = element->ValueStr();
        if (kind == "Purchase" && getValidationIntValue(*element, "index") >= 0) {
            grants.emplace_back(
                stHeldPurchase{getValidationIntValue(*element, "index"), doubleAttribute(*element, "multiplier", 1)});
        } else if (kind == "Grant") {
            grants.emplace_back(
                stHeldJavaGrant{getValidationIntValue(*element, "gold"), getValidationIntValue(*element, "diamonds")});
        } else if (kind == "Gift") {
            grants.emplace_back(stHeldGift{getValidationIntValue(*element, "gold")});
        } else if (kind == "Video") {
            grants.emplace_back(stHeldVideoReward{getValidationIntValue(*element, "coins")});
        } else if (kind == "Prize") {
            grants.emplace_back(stHeldPrize{getValidationIntValue(*element, "item"),
                                            getValidationIntValue(*element, "amount"),
                                            static_cast<enConsumRecord>(getValidationIntValue(*element, "record"))});
        } else if (kind == "PhonePrompt") {
            grants.emplace_back(stHeldPhonePrompt{});
        }
    }
    return grants;
}

struct HeldWriter {
    void operator()(const stHeldPurchase& grant) const {
        TiXmlElement& element = add("Purchase");
        validationIntValue(element, "index", grant.index);
        element.SetAttribute("multiplier", doubleText(grant.multiplier));
    }
    void operator()(const stHeldJavaGrant& grant) const {
        TiXmlElement& element = add("Grant");
        validationIntValue(element, "gold", grant.gold);
        validationIntValue(element, "diamonds", grant.diamonds);
    }
    void operator()(const stHeldGift& grant) const { validationIntValue(add("Gift"), "gold", grant.gold); }
    void operator()(const stHeldVideoReward& grant) const { validationIntValue(add("Video"), "coins", grant.coins); }
    void operator()(const stHeldPrize& grant) const {
        TiXmlElement& element = add("Prize");
        validationIntValue(element, "item", grant.itemId);
        validationIntValue(element, "amount", grant.amount);
        validationIntValue(element, "record", grant.record);
    }
    void operator()(const stHeldPhonePrompt&) const { add("PhonePrompt"); }
    TiXmlElement& add(const char* kind) const { return *section.InsertEndChild(TiXmlElement(kind))->ToElement(); }

    TiXmlElement& section;
};

/// Replaces HeldInfo; with nothing held the file has none, as before there was such a thing.
void writeHeld(TiXmlElement& game, TiXmlElement* old, const std::vector<HeldGrant>& grants) {
    if (old) game.RemoveChild(old);
    if (grants.empty()) return;
    TiXmlElement& section = *game.InsertEndChild(TiXmlElement("HeldInfo"))->ToElement();
    for (const HeldGrant& grant : grants) std::visit(HeldWriter{section}, grant);
}

void repairReadValues(stPlayerData& player) {
    // A tampered file may hold coins beyond what money can hold, or a negative level: both are brought in range.
    player.coin.setValue(std::clamp(player.coin.value(), 0, money::kMaxCoins));
    // Nor may anything owned or owed be counted below zero, which would take it away or swallow what is earned.
    for (CEncryptValue<int>* count : {&player.diamond, &player.nShakeNum, &player.nTowerTaskMoney,
                                      &player.nTowerTaskDiamond, &player.nTowerTaskCall, &player.nTowerTaskStart}) {
        count->setValue(std::max(count->value(), 0));
    }
    for (int* count : {&player.nSkillAimNum, &player.nSkillFreezeNum, &player.nSkillSpeedNum, &player.nPhoneMoney,
                       &player.nTowerTaskSkillNum}) {
        *count = std::max(*count, 0);
    }
    player.level = player.level > kMaxLevel ? kLevelOfDamagedSave : std::max(player.level, 0);
    if (player.strFirstDia.size() <= kDiamondPackFlags) player.strFirstDia.append(kGoldPackFlags, '0');
    const int submarine = player.nSubmairType.value();
    if (submarine < 0 || submarine >= kSubmarineCount) player.nSubmairType.setValue(0);
}

/// The text up to its first zero byte, with line feeds for line ends.
std::string parsableText(const std::string& bytes) {
    std::string text;
    for (const char* c = bytes.c_str(); *c != '\0'; ++c) {
        if (c[0] != '\r' || c[1] != '\n') text += *c == '\r' ? '\n' : *c;
    }
    return text;
}

/// How many names beside the file a save tries for its temporary copy.
constexpr int kTemporaryNames = 16;

std::string systemReason(int error) {
    return error != 0 ? std::generic_category().message(error) : "an input or output error";
}

/// A copy that an earlier save left when it was cut short: a regular file of ours with no other name.
bool isLeftCopy(const std::string& name) {
    struct stat entry {};
    return lstat(name.c_str(), &entry) == 0 && S_ISREG(entry.st_mode) && entry.st_nlink == 1 &&
           entry.st_uid == geteuid();
}

/// A new file beside `path` under the first of its temporary names that is free or holds a left copy, or -1 with the
/// reason. A name that anything else has taken is left as it is: it may be somebody's, and it would stop every save.
int createTemporary(const std::string& path, std::string& name, std::string& failure) {
    for (int number = 1; number <= kTemporaryNames; ++number) {
        name = path + ".tmp" + (number > 1 ? std::to_string(number) : "");
        if (isLeftCopy(name)) unlink(name.c_str());
        const int file = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file >= 0) return file;
        if (errno != EEXIST) {
            failure = "cannot create " + name + ": " + systemReason(errno);
            return -1;
        }
    }
    failure = "all " + std::to_string(kTemporaryNames) + " names for its temporary copy are taken";
    return -1;
}

/// Puts the document on the disk beside the file and renames it over that, so that the file is always whole. Returns
/// why it could not, or nothing.
std::string replaceFile(const std::string& path, const TiXmlDocument& document) {
    std::string temporary;
    std::string failure;
    const int descriptor = createTemporary(path, temporary, failure);
    if (descriptor < 0) return failure;
    std::FILE* file = fdopen(descriptor, "w");
    if (!file) {
        failure = "cannot write " + temporary + ": " + systemReason(errno);
        close(descriptor);
    } else {
        errno = 0;
        const bool written = document.SaveFile(file) && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
        if (!written) failure = "cannot write " + temporary + ": " + systemReason(errno);
        errno = 0;
        if (std::fclose(file) != 0 && failure.empty()) {
            failure = "cannot write " + temporary + ": " + systemReason(errno);
        }
        if (failure.empty() && CDataMgr::s_nEndAtSave > 0 && --CDataMgr::s_nEndAtSave == 0) raise(SIGKILL);
        if (failure.empty() && std::rename(temporary.c_str(), path.c_str()) != 0) {
            failure = "cannot rename " + temporary + " to it: " + systemReason(errno);
        }
    }
    if (!failure.empty()) {
        unlink(temporary.c_str());
        return failure;
    }
    if (const int directory = open(fs::path(path).parent_path().c_str(), O_RDONLY | O_CLOEXEC); directory >= 0) {
        fsync(directory);
        close(directory);
    }
    return {};
}

/// Any entry of that name counts, also one that cannot be opened, so that it is set aside rather than overwritten.
bool isXmlFileExist(const std::string& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

std::string unusedBadName(const std::string& path) {
    std::string name = path + ".bad";
    for (int number = 2; isXmlFileExist(name); ++number) name = path + ".bad" + std::to_string(number);
    return name;
}

}  // namespace

void CDataMgr::setWirtePath() {
    if (s_strDataName.empty()) s_strDataName = fs::absolute(engine::files().writablePath() + "gamedata.xml");
}

bool CDataMgr::init() {
    setWirtePath();
    const bool created = !isXmlFileExist(s_strDataName);
    if (created) {
        if (!createXml()) return false;
        m_bNewSave = true;
    }
    // A file that does not read back, even one just created, is made anew once.
    if (!readData()) {
        std::string kept;
        if (!created) {
            // Set aside rather than overwritten, so that a save that this version cannot read is not lost.
            kept = unusedBadName(s_strDataName);
            if (std::rename(s_strDataName.c_str(), kept.c_str()) != 0) return false;
        }
        if (!createXml() || !readData()) {
            if (!kept.empty()) std::rename(kept.c_str(), s_strDataName.c_str());
            return false;
        }
    }
    initLoginDay();
    SubmarineInfoInit();
    VipLevelUpdate();
    return true;
}

bool CDataMgr::createXml() {
    stPlayerData newPlayer;
    newPlayer.bBulletLocked[0] = false;

    TiXmlDocument document;
    document.InsertEndChild(TiXmlDeclaration("1.0", "UTF-8", ""));
    TiXmlElement& root = childOf(document, "GameData");
    createKeys(childOf(root, "AppInfo"), appKeys(*this));
    createKeys(childOf(root, "PlayerInfo"), playerKeys(newPlayer));
    writeBullets(childOf(root, "BulletInfo"), newPlayer);
    StatiHelper::isStatFunc(kStatNumbered, kStatNewSave);
    return replaceFile(s_strDataName, document).empty();
}

bool CDataMgr::readData() {
    const auto bytes = engine::files().read(s_strDataName, kMaxSaveBytes);
    if (!bytes) return false;
    // Read by a reader of the writer's own language that stops at a depth: the document's own parser recurses once a
    // level and reads some references across markup, so that no check beside it could tell what it would nest.
    auto document = readSaveText(parsableText(*bytes));
    if (!document) return false;
    const Sections sections(*document);
    if (!sections.complete()) return false;

    stPlayerData& own = m_seats[kSeatPlayer];
    readKeys(*sections.app, appKeys(*this));
    readKeys(*sections.player, playerKeys(own));
    readBullets(*sections.bullets, own);
    repairReadValues(own);
    if (sections.held) m_heldGrants.restore(readHeld(*sections.held));
    CGlobal::m_nLoginCount = logincount;
    m_pDocument = std::move(document);
    return true;
}

CDataMgr::SaveScope::SaveScope() {
    ++instance().m_nSaveScopes;
}

CDataMgr::SaveScope::~SaveScope() {
    CDataMgr& data = instance();
    if (--data.m_nSaveScopes == 0 && std::exchange(data.m_bSavePending, false)) data.writeFile();
}

bool CDataMgr::saveData() {
    // A save in the middle of a flow would put a state between its before and its after on the disk.
    if (m_nSaveScopes > 0) {
        m_bSavePending = true;
        return m_pDocument && !m_bSaveFailing;
    }
    return writeFile();
}

bool CDataMgr::writeFile() {
    if (!m_pDocument) return false;
    const Sections sections(*m_pDocument);
    writeKeys(*sections.app, appKeys(*this));
    writeKeys(*sections.player, playerKeys(m_seats[kSeatPlayer]));
    writeBullets(*sections.bullets, m_seats[kSeatPlayer]);
    writeHeld(*sections.game, sections.held, m_heldGrants.all());
    const std::string failure = replaceFile(s_strDataName, *m_pDocument);
    // A failure is said once, when saves start failing: saving points come often, and each tries again.
    if (!failure.empty() && !m_bSaveFailing) std::cerr << s_strDataName << ": not saved: " << failure << '\n';
    m_bSaveFailing = !failure.empty();
    return !m_bSaveFailing;
}
