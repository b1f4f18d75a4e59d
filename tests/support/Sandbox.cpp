/*
 * Gives a test a directory of its own under the system's temporary one, and finds the baked assets
 * from the place of the running program.
 */
#include "support/Sandbox.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "engine/Files.h"

std::filesystem::path bakedAssets() {
    // With the program at /w/build/test this gives /w/assets.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
}

Sandbox::Sandbox() {
    std::string pattern = std::filesystem::temp_directory_path() / "kestrel-test-XXXXXX";
    // mkdtemp replaces the X's in place, so `pattern` then holds the real name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    m_path = pattern;
}

Sandbox::~Sandbox() {
    // Takes the overload that reports errors by code, as an exception leaving a destructor would
    // end the process.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

void Sandbox::write(const std::string& name, std::string_view bytes) const {
    std::filesystem::create_directories((m_path / name).parent_path());
    std::ofstream(m_path / name, std::ios::binary) << bytes;
}

std::string Sandbox::read(const std::string& name) const {
    return engine::files().read(m_path / name).value_or("");
}
