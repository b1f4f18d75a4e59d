#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

/// Finds the assets and the place to write. Set up once before the launch; reading is safe from any thread.
class Files {
public:
    /// Relative paths are looked up under each root in turn.
    void setAssetRoots(std::vector<std::filesystem::path> roots) { m_roots = std::move(roots); }
    void setWritableDirectory(std::filesystem::path directory) { m_writable = std::move(directory); }

    /// Ends with a slash.
    std::string writablePath() const { return (m_writable / "").string(); }
    /// Where the file is; empty when there is none.
    std::string fullPath(const std::string& path) const;
    bool exists(const std::string& path) const { return !fullPath(path).empty(); }
    /// The bytes of an asset or of an absolute path; nothing also for a file larger than `limit`.
    std::optional<std::string> read(const std::string& path, std::size_t limit = kMaxFileBytes) const;

    /// Far above the largest picture, and below what memory could hold.
    static constexpr std::size_t kMaxFileBytes = std::size_t{256} << 20;

private:
    std::vector<std::filesystem::path> m_roots;
    std::filesystem::path m_writable = ".";
};

Files& files();

/// The path of a file that `file` names relative to itself.
std::string siblingPath(const std::string& file, const std::string& name);

/// Records that something was asked for and not found. Safe from any thread.
void noteMissing(std::string name);
std::set<std::string> missingNames();

}  // namespace engine
