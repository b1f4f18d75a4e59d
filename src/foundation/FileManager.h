#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Config.h"
#include "foundation/FileRecords.h"

/// A data file that the game cannot run with. The text names the file and the fault.
class DataError : public std::runtime_error {
public:
    DataError(const std::string& file, const std::string& fault) : std::runtime_error(file + ": " + fault) {}
};

/// Owns every table that comes from the data files. Filled once at launch, when the readers also check what the game
/// relies on and throw DataError otherwise; released at exit.
class CFileManager {
public:
    static CFileManager& getSingleton();
    static void purgeRelease();

    // The scrambled tables (FileManager.cpp, Config.cpp)

    /// Reads everything but the configuration file.
    void readConfigXml();
    void readResourceXml(const std::string& path);
    void readFishXml(const std::string& path);
    void readPathXml(const std::string& path);
    void readFortXml(const std::string& path);
    void readBillingInfoXml(const std::string& path);
    bool isBillingExist(int id) const { return m_mapBillingInfo.contains(id); }

    // The word lists (WordLists.cpp)

    void readBarrageCSV(const std::string& path);
    void readNameCSV(const std::string& path);
    void readNameCsvOne(const std::string& path);
    void readForbiddenTextCSV(const std::string& path);
    /// A canned comment; none comes twice until all have been used.
    std::string getBarrageText();
    /// True when the text is clean. Otherwise getCheckBarrageText() has it with the forbidden words starred.
    bool checkNickname(std::string text);
    const std::string& getCheckBarrageText() const { return m_strCheckedText; }
    /// A text's length in characters, taking those outside ASCII to have three bytes.
    static int isChinaOrEngle(std::string_view text);
    /// A name for a simulated player, unused in this run for as long as the lists allow.
    std::string getAutoNickname();

    stGameConfig m_stGameConfig;
    std::map<int, stBillingInfo> m_mapBillingInfo;

    std::vector<stImageInfo> m_vecImageInfo;
    std::vector<stActionInfo> m_vecActionInfo;
    std::vector<stEffectInfo> m_vecEffectInfo;
    std::map<int, stGameText> m_mapGameText;
    std::map<int, stGemInfo> m_mapGemInfo;  // never empty

    std::vector<stFishInfo> m_vecFishInfo;  // at least the 30 kinds, every score above 0
    std::vector<stFishGroupInfo> m_vecFishGroup;
    std::vector<stFishColInfo> m_vecFishColInfo;
    std::map<int, stMoneyCombo> m_mapMoneyCombo;  // by score

    std::vector<stPathInfo> m_vecLinePath;
    std::vector<stPathInfo> m_vecFixedLinePath;
    std::vector<stQueuePathInfo> m_vecQueuePath;

    std::map<int, stFortInfo> m_mapFortInfo;  // by type

private:
    void addFixedLines();
    std::string drawNickname() const;

    std::vector<std::string> m_vecNameCol0;
    std::vector<std::string> m_vecNameCol12;
    std::vector<std::string> m_vecForbiddenText;
    std::vector<std::string> m_vecBarrageText;
    std::vector<std::string> m_vecBarragePool;
    std::array<std::vector<std::string>, 5> m_vecRandName;  // by column
    std::vector<std::string> m_vecUsedName;
    std::string m_strCheckedText;
};
