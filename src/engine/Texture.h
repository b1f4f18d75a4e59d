#pragma once

#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/Geometry.h"
#include "engine/Image.h"

namespace engine {

/// A picture for the renderer, shared by the sprites that show it. Its pixels go to the GPU when it is first drawn.
class Texture {
public:
    explicit Texture(Image image);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    Size size() const { return {m_image.width, m_image.height}; }
    bool isOpaque() const { return m_image.opaque; }
    /// The texels that are not clear, and one more all round, in pixels, y down; the whole texture unless measured.
    const Rect& ink() const { return m_ink; }
    /// Measures `ink`, while the pixels are still in memory.
    void measureInk();
    /// Off gives nearest-pixel filtering.
    void setSmooth(bool smooth);
    void bind();
    /// Puts `part` at (x, y), pixels from the top left, in place of what was there.
    void paste(const Image& part, int x, int y);

private:
    Image m_image;
    Rect m_ink;
    unsigned m_name = 0;
    bool m_smooth = true;
    bool m_filterApplied = false;
};

using TexturePtr = std::shared_ptr<Texture>;

enum class PixelFormat { kRGBA8888, kRGBA4444, kRGB565 };

/// The textures of image files, by path. Removing one leaves the sprites that show it intact.
class TextureCache {
public:
    /// Null, and recorded as missing, when the file is absent or damaged.
    TexturePtr load(const std::string& path);
    /// Reads the file on another thread and calls back on the game thread, with null when it is missing.
    void loadAsync(const std::string& path, std::function<void(const TexturePtr&)> done);
    void remove(const std::string& path);
    /// A hint: textures keep their full depth.
    void setDefaultFormat(PixelFormat format) { m_defaultFormat = format; }

    /// Completes the oldest background load: when it is ready, or at once under a controlled clock.
    void deliverLoaded();

private:
    /// An image being read in the background, and what to do with its texture once it is in.
    struct Request {
        std::string path;
        std::future<std::optional<Image>> image;
        std::function<void(const TexturePtr&)> done;
    };

    TexturePtr store(const std::string& path, std::optional<Image> image);

    std::map<std::string, TexturePtr> m_textures;
    std::deque<Request> m_requests;
    PixelFormat m_defaultFormat = PixelFormat::kRGBA8888;
};

TextureCache& textures();

}  // namespace engine
