#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace engine {

class ShaderProgram;

/// Draws with OpenGL ES 2.0. It drops quads that are off screen, and gathers those of one texture into one call as long
/// as nothing drawn between them is in the way. The platform opens it once it has a GL context; a process that draws
/// nothing never does.
class Renderer {
public:
    /// A corner of a quad: its place in the window, and in the texture in pixels, y down.
    struct Corner {
        Vec2 position;
        Vec2 texel;
    };

    Renderer();
    ~Renderer();

    bool open();
    void close();
    bool isOpen() const { return m_program != nullptr; }
    /// The part of the framebuffer that shows the game's window.
    void setViewport(const Rect& viewport) { m_viewport = viewport; }

    void beginFrame();
    void endFrame();
    /// Of the last frame.
    int drawCalls() const { return m_drawCalls; }
    /// The viewport's pixels, after `endFrame`.
    Image readPixels() const;

    /// Whether any of a window rectangle would be drawn.
    bool isInView(const Rect& rect) const { return rect.intersects(m_clips.back()); }
    /// Shows the part `source` of a texture in the box `box` of the node's space. A box of negative width or
    /// height is mirrored. No texture fills the box with the colour.
    void drawRect(Texture* texture, const Rect& box, const Rect& source, const DrawState& state,
                  Blend blend = Blend::kNormal);
    /// The corners go round the quad.
    void drawQuad(Texture* texture, const std::array<Corner, 4>& corners, Color color, Blend blend = Blend::kNormal);
    /// For a node that calls GL itself: one draw call from client memory, blended as premultiplied alpha.
    void drawCustom(const std::function<void()>& draw);

    /// Clips to a window rectangle, within the clip that already holds.
    void pushClip(const Rect& rect);
    void popClip();

private:
    /// A corner as the GPU gets it: position, texture coordinates and colour.
    struct Vertex {
        float x, y, u, v;
        Color color;
    };

    /// The quads of one draw call.
    struct Batch {
        /// Cells of a few pixels: a coarser grid splits calls where pictures only come near each other.
        static constexpr int kGrid = 128;
        using Row = std::bitset<kGrid>;

        Texture* texture = nullptr;
        bool tinted = false;
        std::vector<Vertex> vertices;
        /// The cells that the quads touch, on a grid over the window: a row of bits a row, a bit a column.
        std::array<Row, kGrid> cells{};
    };

    /// The batch in which a quad that covers `box` can be drawn without changing the picture.
    Batch& batchFor(Texture* texture, const Rect& box);
    void submit(const Batch& batch);
    void flush();
    void applyClip() const;

    std::unique_ptr<ShaderProgram> m_program;
    std::unique_ptr<ShaderProgram> m_plainProgram;
    std::unique_ptr<ShaderProgram> m_fillProgram;
    Rect m_viewport;
    /// The window, then every clip that holds within it.
    std::vector<Rect> m_clips;
    /// The first `m_openBatches` wait to be drawn; the rest only keep their memory.
    std::vector<Batch> m_batches;
    std::size_t m_openBatches = 0;
    std::vector<std::uint16_t> m_indices;
    int m_callsSoFar = 0;
    int m_drawCalls = 0;
};

Renderer& renderer();

}  // namespace engine
