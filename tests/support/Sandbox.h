#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The baked asset root, which lies beside the build directories.
std::filesystem::path bakedAssets();

/// A temporary directory, removed with the object.
class Sandbox {
public:
    Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();

    const std::filesystem::path& path() const { return m_path; }
    /// Makes the directories on the way.
    void write(const std::string& name, std::string_view bytes) const;
    /// Empty when there is no such file.
    std::string read(const std::string& name) const;

private:
    std::filesystem::path m_path;
};
