#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Pixels in memory: RGBA with premultiplied alpha, top row first.
struct Image {
    int width = 0;
    int height = 0;
    bool opaque = false;
    /// Empty when only the size was read.
    std::vector<std::uint8_t> pixels;
};

/// Reads a PNG or JPEG asset; nothing when it is absent or damaged. Safe from any thread.
std::optional<Image> readImage(const std::string& path, bool withPixels);
bool writePng(const Image& image, const std::string& path);

}  // namespace engine
