/*
 * Reads PNG and JPEG files into premultiplied RGBA, and writes pixels out as PNG. readImage first
 * takes the size from the raw bytes, so a file that is cut short, of another kind or too large is
 * refused before any decoder runs, and a caller who wants only the size pays for no decoding.
 * decode then brings whatever SDL_image returns into one pixel layout and multiplies the alpha in.
 */
#include "engine/Image.h"

#include <SDL_image.h>

#include <memory>

#include "engine/Files.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kLargestSide = 8192;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kPngEnd = "IEND\xae\x42\x60\x82";
constexpr std::string_view kJpegSignature = "\xff\xd8";
constexpr std::string_view kJpegEnd = "\xff\xd9";

// Bytes past the end are left out of the number, so a position beyond the file gives 0 and callers
// need no bounds check.
unsigned bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    unsigned value = 0;
    for (const char byte : bytes.substr(std::min(at, bytes.size()), count)) {
        value = value << 8 | static_cast<unsigned char>(byte);
    }
    return value;
}

/// The width and height that the file announces; 0 x 0 for a file that is cut short or of another kind.
std::pair<unsigned, unsigned> announcedSize(std::string_view bytes) {
    if (bytes.starts_with(kPngSignature) && bytes.ends_with(kPngEnd)) {
        return {bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
    }
    if (bytes.starts_with(kJpegSignature) && bytes.ends_with(kJpegEnd)) {
        // A segment is a two-byte marker and then a length that counts its own two bytes, hence
        // the 2 added. That 2 also keeps the loop moving when the length reads as 0.
        for (std::size_t segment = 2; segment < bytes.size(); segment += 2 + bigEndian(bytes, segment + 2, 2)) {
            const unsigned marker = bigEndian(bytes, segment, 2);
            const bool startsFrame = marker >= 0xFFC0 && marker <= 0xFFC2;
            // The frame header holds the height before the width.
            if (startsFrame) return {bigEndian(bytes, segment + 7, 2), bigEndian(bytes, segment + 5, 2)};
        }
    }
    return {0, 0};
}

std::optional<Image> decode(const std::string& bytes) {
    // A local static is initialised once, even when several threads arrive here together.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    const Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                          SDL_FreeSurface);
    if (!surface) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;

    const auto* first = static_cast<const std::uint8_t*>(rgba->pixels);
    Image image{rgba->w, rgba->h, true, {first, first + std::ptrdiff_t{rgba->pitch} * rgba->h}};
    std::uint8_t* const end = image.pixels.data() + image.pixels.size();
    for (std::uint8_t* pixel = image.pixels.data(); pixel != end; pixel += 4) {
        const unsigned alpha = pixel[3];
        if (alpha == 255) continue;
        image.opaque = false;
        // Adding 127 rounds to the nearest: a channel of 200 at alpha 128 becomes 25727 / 255 =
        // 100.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
    }
    return image;
}

}  // namespace

std::optional<Image> readImage(const std::string& path, bool withPixels) {
    const std::string bytes = files().read(path).value_or("");
    const auto [width, height] = announcedSize(bytes);
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) return std::nullopt;
    if (withPixels) return decode(bytes);
    return Image{static_cast<int>(width), static_cast<int>(height), false, {}};
}

bool writePng(const Image& image, const std::string& path) {
    // SDL wants a writable pointer and does not copy the pixels, so this vector must outlive the
    // surface; declared first, it is destroyed last.
    std::vector<std::uint8_t> pixels = image.pixels;
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), image.width, image.height, 32,
                                                             4 * image.width, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine
