/*
 * Reads the word lists for barrage texts, nicknames and forbidden words, and draws from them. The
 * readers share readRows, which turns a file into rows of non-empty fields, and append to their
 * lists, so several files can feed one list. Nicknames are put together from randomly drawn
 * columns and kept unique through m_vecUsedName.
 */
#include <algorithm>
#include <utility>

#include "engine/Parsable.h"
#include "foundation/DataFile.h"
#include "foundation/Edition.h"
#include "foundation/FileManager.h"
#include "foundation/SmallTools.h"

namespace {

using Words = std::vector<std::string>;

constexpr std::size_t kMaxRowBytes = 1023;
constexpr int kMaxNicknameDraws = 100;
constexpr const char* kFallbackNickname = "Fisher";

/// The columns of randName.csv in the order in which a nickname draws from them.
constexpr std::array<std::size_t, 5> kNameDrawOrder = {1, 2, 3, 0, 4};
/// The pairs of columns that make up a nickname.
constexpr std::array<std::pair<int, int>, 6> kNicknamePatterns = {{{0, 1}, {0, 3}, {1, 4}, {3, 4}, {0, 2}, {2, 4}}};

/// The rows of a list, each with its non-empty fields.
std::vector<Words> readRows(const std::string& path) {
    const std::string bytes = readDataBytes(path);
    if (!engine::isUtf8(bytes)) throw DataError(path, "broken UTF-8");
    Words lines = SmallTools::split(bytes, '\n');
    // A last row therefore needs its line feed to be read.
    lines.pop_back();  // what follows the last line feed is no row

    std::vector<Words> rows;
    std::string row;
    for (const std::string& line : lines) {
        const std::size_t comment = line.find("//");
        // The part before a comment stays in `row` and the next line is joined to it: "ab//x"
        // followed by "cd" gives the row "abcd".
        row += line.substr(0, comment);
        if (comment != std::string::npos) continue;  // a comment takes its line feed with it

        // The row ends at the first carriage return or '|', and after 1023 bytes at the latest.
        // When neither character occurs, find_first_of gives npos and the byte limit wins.
        Words fields = SmallTools::split(row.substr(0, std::min(row.find_first_of("\r|"), kMaxRowBytes)), ',');
        // Dropping empty fields moves the later ones to the left: in "a,,b" the field b is column
        // 1, not 2. A file marks an empty column with "NULL", which keeps its place and is skipped
        // by addField.
        std::erase(fields, "");
        rows.push_back(std::move(fields));
        row.clear();
    }
    return rows;
}

void addField(Words& list, const Words& row, std::size_t column) {
    if (column < row.size() && row[column] != "NULL") list.push_back(row[column]);
}

int randomIndex(const auto& list) {
    // For an empty list the range is 0 to -1, so callers must test for emptiness before they use
    // the result as an index.
    return SmallTools::RandomRange(0, static_cast<int>(list.size()) - 1);
}

std::string randomWord(const Words& list) {
    return list.empty() ? "" : list[randomIndex(list)];
}

}  // namespace

void CFileManager::readBarrageCSV(const std::string& path) {
    for (const Words& row : readRows(path)) addField(m_vecBarrageText, row, 0);
    // Refills the pool with the whole list, including texts already drawn.
    m_vecBarragePool = m_vecBarrageText;
}

void CFileManager::readNameCSV(const std::string& path) {
    for (const Words& row : readRows(path)) {
        addField(m_vecNameCol0, row, 0);
        addField(m_vecNameCol12, row, 1);
        addField(m_vecNameCol12, row, 2);
    }
}

void CFileManager::readNameCsvOne(const std::string& path) {
    for (const Words& row : readRows(path)) {
        for (std::size_t column = 0; column < m_vecRandName.size(); ++column) {
            addField(m_vecRandName[column], row, column);
        }
    }
}

void CFileManager::readForbiddenTextCSV(const std::string& path) {
    for (const Words& row : readRows(path)) addField(m_vecForbiddenText, row, 0);
}

std::string CFileManager::getBarrageText() {
    // Each text of the pool is handed out once. When the pool has run dry it is not refilled;
    // texts then come from the full list and may repeat.
    if (m_vecBarragePool.empty()) return randomWord(m_vecBarrageText);
    const auto drawn = m_vecBarragePool.begin() + randomIndex(m_vecBarragePool);
    std::string text = std::move(*drawn);
    m_vecBarragePool.erase(drawn);
    return text;
}

bool CFileManager::checkNickname(std::string text) {
    bool clean = true;
    for (const std::string& word : m_vecForbiddenText) {
        const std::size_t at = text.find(word);
        if (at == std::string::npos) continue;
        // Later words are searched for in the text as masked so far. m_strCheckedText is written
        // only on a match, so it belongs to this call only when the result is false.
        m_strCheckedText = text.replace(at, word.size(), isChinaOrEngle(word), '*');
        clean = false;
    }
    return clean;
}

int CFileManager::isChinaOrEngle(std::string_view text) {
    const auto ascii = std::ranges::count_if(text, [](unsigned char c) { return c < 0x80; });
    // Counts characters, taking each one outside ASCII as three UTF-8 bytes: two letters and six
    // other bytes give 2 + 6 / 3 = 4 stars.
    return static_cast<int>(ascii + (std::ssize(text) - ascii) / 3);
}

std::string CFileManager::drawNickname() const {
    // Every column is drawn, in the order of the lists, and then the pattern, whichever of them the name takes.
    std::array<std::string, std::tuple_size_v<decltype(m_vecRandName)>> drawn;
    for (const std::size_t column : kNameDrawOrder) {
        const Words& list = m_vecRandName[column];
        const int index = randomIndex(list);
        if (!list.empty()) drawn[column] = list[index];
    }
    const auto [first, second] = kNicknamePatterns[randomIndex(kNicknamePatterns)];
    // Stands after the draws, so this edition makes the same random calls as the others although
    // it uses column 0 alone.
    if (edition.is(Edition::kTeResEn)) return drawn[0];
    return drawn[first] + drawn[second];
}

std::string CFileManager::getAutoNickname() {
    std::string name;
    for (int draw = 0; draw < kMaxNicknameDraws; ++draw) {
        name = drawNickname();
        // An empty name, from columns without words, uses up a draw but is never recorded.
        if (!name.empty() && std::ranges::find(m_vecUsedName, name) == m_vecUsedName.end()) {
            return m_vecUsedName.emplace_back(name);
        }
    }
    // Reached when 100 draws gave no new name. The last one drawn gets a number from 10 to 99, and
    // "Fisher" stands in if it was empty.
    return (name.empty() ? kFallbackNickname : name) + std::to_string(SmallTools::RandomRange(10, 99));
}
