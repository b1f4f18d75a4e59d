/*
 * Resolves asset names against the roots, reads whole files, and keeps a set of the names that
 * were not found. The set has its own lock, while the roots have none and must not change once
 * other threads read.
 */
#include "engine/Files.h"

#include <cstdint>
#include <fstream>
#include <mutex>

#include "engine/Everlasting.h"

namespace engine {
namespace {

struct MissingLog {
    std::mutex mutex;
    std::set<std::string> names;
};

bool isFile(const std::filesystem::path& path) {
    // With an error code the check does not throw; a path that cannot be examined counts as no
    // file.
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

}  // namespace

Files& files() {
    return everlasting<Files>();
}

std::string Files::fullPath(const std::string& path) const {
    if (path.starts_with('/')) return isFile(path) ? path : "";
    // The first root that has the file wins, so the order of the roots decides between duplicates.
    for (const auto& root : m_roots) {
        if (isFile(root / path)) return root / path;
    }
    return "";
}

std::optional<std::string> Files::read(const std::string& path, std::size_t limit) const {
    // Opened at its end, so that the position is the size, which is checked before any memory is
    // taken.
    std::ifstream file(fullPath(path), std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    const std::streamoff size = file.tellg();
    if (size < 0 || static_cast<std::uintmax_t>(size) > limit) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!file.seekg(0).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::string siblingPath(const std::string& file, const std::string& name) {
    // For `fonts/a.fnt` and `../img/b.png` this gives `img/b.png`.
    return (std::filesystem::path(file).parent_path() / name).lexically_normal();
}

void noteMissing(std::string name) {
    auto& log = everlasting<MissingLog>();
    const std::scoped_lock lock(log.mutex);
    log.names.insert(std::move(name));
}

std::set<std::string> missingNames() {
    auto& log = everlasting<MissingLog>();
    const std::scoped_lock lock(log.mutex);
    return log.names;
}

}  // namespace engine
