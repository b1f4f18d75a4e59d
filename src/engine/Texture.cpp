/*
 * Pixels stay in memory until the first bind uploads them, so work that reads them on the CPU,
 * such as measuring ink, must come before it. Direct and background loads both end in the cache's
 * store, which measures the ink while the pixels are still there. Background requests wait in a
 * queue and finish in the order they were made, at most one for each delivery. The GL work happens
 * in bind, paste and the destructor, which therefore belong on the thread with the GL context.
 */
#include "engine/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/Clock.h"
#include "engine/Everlasting.h"
#include "engine/Files.h"
#include "engine/Renderer.h"

namespace engine {

// The image is declared before the ink, so size() already reads the image that was moved in.
Texture::Texture(Image image) : m_image(std::move(image)), m_ink({}, size()) {}

Texture::~Texture() {
    if (m_name != 0 && renderer().isOpen()) glDeleteTextures(1, &m_name);
}

void Texture::setSmooth(bool smooth) {
    m_smooth = smooth;
    // The filter is state of the GL texture, so the change waits for the next bind.
    m_filterApplied = false;
}

void Texture::bind() {
    const bool fresh = m_name == 0;
    if (fresh) glGenTextures(1, &m_name);
    glBindTexture(GL_TEXTURE_2D, m_name);
    if (fresh) {
        // The exchanged vector is a temporary that lives until the call returns, so the pointer
        // holds during the upload and the memory goes right after it. Width and height stay behind
        // for size().
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_image.width, m_image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     std::exchange(m_image.pixels, {}).data());
        // OpenGL ES 2 samples a texture whose sides are not powers of two as black unless it is
        // clamped.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    if (!std::exchange(m_filterApplied, true)) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, m_smooth ? GL_LINEAR : GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, m_smooth ? GL_LINEAR : GL_NEAREST);
    }
}

void Texture::measureInk() {
    if (m_image.opaque || m_image.pixels.empty()) return;
    const int width = m_image.width;
    const int height = m_image.height;
    const auto inked = [&](int x, int y) {
        // The offset is computed in ptrdiff_t, so a large picture does not overflow int. Colour
        // under zero alpha counts as ink too.
        const auto texel = m_image.pixels.begin() + 4 * (std::ptrdiff_t{y} * width + x);
        return std::any_of(texel, texel + 4, [](std::uint8_t byte) { return byte != 0; });
    };
    const auto rowInked = [&](int y) {
        for (int x = 0; x < width; ++x) {
            if (inked(x, y)) return true;
        }
        return false;
    };
    int top = 0;
    while (top < height && !rowInked(top)) ++top;
    // Leaving here for a wholly clear picture is what lets the three searches below go without
    // bounds checks: some row and some column must have ink.
    if (top == height) {
        m_ink = {};
        return;
    }
    int bottom = height - 1;
    while (!rowInked(bottom)) --bottom;
    const auto columnInked = [&](int x) {
        for (int y = top; y <= bottom; ++y) {
            if (inked(x, y)) return true;
        }
        return false;
    };
    int left = 0;
    while (!columnInked(left)) ++left;
    int right = width - 1;
    while (!columnInked(right)) --right;
    // Smooth sampling reaches half a texel beyond the last one with ink.
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    // `right` and `bottom` were the last inked texels; adding 2 makes them exclusive with a margin
    // of one. In a picture 10 wide with ink in columns 3 to 5, left becomes 2 and right 7, a width
    // of 5.
    right = std::min(right + 2, width);
    bottom = std::min(bottom + 2, height);
    m_ink = {left, top, right - left, bottom - top};
}

void Texture::paste(const Image& part, int x, int y) {
    // After the upload the pixels in memory are gone, so the part goes straight to the GPU; before
    // it, the part is copied in row by row and uploaded with the rest. Neither way measures the
    // ink again.
    if (m_name != 0) {
        glBindTexture(GL_TEXTURE_2D, m_name);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, part.width, part.height, GL_RGBA, GL_UNSIGNED_BYTE, part.pixels.data());
        return;
    }
    const auto rowBytes = 4 * static_cast<std::ptrdiff_t>(part.width);
    for (int row = 0; row < part.height; ++row) {
        std::copy_n(part.pixels.begin() + row * rowBytes, rowBytes,
                    m_image.pixels.begin() + 4 * ((y + row) * std::ptrdiff_t{m_image.width} + x));
    }
}

TextureCache& textures() {
    return everlasting<TextureCache>();
}

TexturePtr TextureCache::load(const std::string& path) {
    const auto cached = m_textures.find(path);
    return cached != m_textures.end() ? cached->second : store(path, readImage(path, renderer().isOpen()));
}

void TextureCache::loadAsync(const std::string& path, std::function<void(const TexturePtr&)> done) {
    Request& request = m_requests.emplace_back(Request{path, {}, std::move(done)});
    // A path that is already known gets no future; its delivery goes through load instead. Asking
    // twice before the first arrives reads the file twice.
    if (!m_textures.contains(path))
        request.image = std::async(std::launch::async, readImage, path, renderer().isOpen());
}

void TextureCache::remove(const std::string& path) {
    // This also forgets that a file was missing, so the next load looks for it again.
    m_textures.erase(path);
}

void TextureCache::deliverLoaded() {
    if (m_requests.empty()) return;
    auto& image = m_requests.front().image;
    const bool reading = image.valid() && image.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    // Under a controlled clock the code goes on, and get() below blocks until the image is read,
    // so the delivery does not depend on the speed of the disk.
    if (reading && !clock().isControlled()) return;

    // The request leaves the queue before its callback runs, since the callback may add requests.
    Request request = std::move(m_requests.front());
    m_requests.pop_front();
    request.done(request.image.valid() ? store(request.path, request.image.get()) : load(request.path));
}

TexturePtr TextureCache::store(const std::string& path, std::optional<Image> image) {
    if (!image) noteMissing(path);
    // A file that is missing is remembered too, so that it is not looked for every frame.
    const TexturePtr& texture =
        m_textures.emplace(path, image ? std::make_shared<Texture>(std::move(*image)) : nullptr).first->second;
    // If the path was stored meanwhile, emplace keeps the earlier texture and drops the new image.
    // Measuring that one again does nothing once its pixels are uploaded.
    if (texture) texture->measureInk();
    return texture;
}

}  // namespace engine
