#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace engine {

class ShaderProgram;

/// Draws with OpenGL ES 2.0. It gathers neighbouring quads of one texture into one call and drops
/// those that are off screen. The platform opens it once it has a GL context; a process that draws nothing never does.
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
    struct Vertex {
        float x, y, u, v;
        Color color;
    };

    void flush();
    void applyClip() const;

    std::unique_ptr<ShaderProgram> m_program;
    std::unique_ptr<ShaderProgram> m_plainProgram;
    std::unique_ptr<ShaderProgram> m_fillProgram;
    Rect m_viewport;
    /// The window, then every clip that holds within it.
    std::vector<Rect> m_clips;
    std::vector<Vertex> m_vertices;
    std::vector<std::uint16_t> m_indices;
    Texture* m_texture = nullptr;
    bool m_tinted = false;
    int m_callsSoFar = 0;
    int m_drawCalls = 0;
};

Renderer& renderer();

}  // namespace engine
