#pragma once

#include "engine/Node.h"
#include "engine/SpriteFrame.h"

namespace engine {

enum class Blend { kNormal, kAdditive };

/// A picture, anchored at its centre. Setting its frame or its texture rectangle sets its content size.
class Sprite : public Node {
public:
    Sprite();
    static Sprite* fromFrame(std::string_view name);
    static Sprite* fromFile(const std::string& path);

    /// Never null.
    const FramePtr& frame() const { return m_frame; }
    void setFrame(std::string_view name);
    void setFrame(FramePtr frame);
    void setFile(const std::string& path);
    /// In texture pixels, y down. Setting it shows that part of the present texture.
    const Rect& textureRect() const { return m_rect; }
    void setTextureRect(const Rect& rect);
    /// Off gives the texture nearest-pixel filtering.
    void setSmooth(bool smooth);

    // A flip mirrors the picture, not the children.
    void setFlipX(bool flip) { m_flipX = flip; }
    void setFlipY(bool flip) { m_flipY = flip; }
    void setBlend(Blend blend) { m_blend = blend; }

    std::string_view imageName() const override { return m_frame->name; }
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    FramePtr m_frame;
    Rect m_rect;
    Vec2 m_trim;
    Size m_pictureSize;
    bool m_flipX = false;
    bool m_flipY = false;
    Blend m_blend = Blend::kNormal;
};

/// A frame stretched to any size, anchored at its centre: the outer thirds keep their shape, the middle stretches.
class NineSlice : public Node {
public:
    static NineSlice* create(std::string_view frameName, Size size);
    static NineSlice* create(FramePtr frame, Size size);

    std::string_view imageName() const override { return m_frame->name; }
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    FramePtr m_frame;
};

/// Shows a share of a picture, as a clock-wise sweep from the top or as a bar. Anchored at its centre.
class ProgressTimer : public Node {
public:
    enum class Kind { kRadial, kBar };

    /// Takes the picture of `sprite`, which itself is not kept. It starts radial, at 0 %.
    static ProgressTimer* create(const Sprite* sprite);

    void setKind(Kind kind) { m_kind = kind; }
    /// 0 to 100.
    float percentage() const { return m_percentage; }
    void setPercentage(float percentage);
    /// Where a bar grows from, in fractions of the picture.
    void setMidpoint(Vec2 midpoint) { m_midpoint = midpoint; }
    /// Per axis: 1 where a bar grows, 0 where it is always whole.
    void setChangeRate(Vec2 rate) { m_changeRate = rate; }
    /// Sweeps counter-clockwise.
    void setReversed(bool reversed) { m_reversed = reversed; }

    std::string_view imageName() const override { return m_frame->name; }
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    FramePtr m_frame;
    Kind m_kind = Kind::kRadial;
    float m_percentage = 0;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_changeRate{1, 1};
    bool m_reversed = false;
};

}  // namespace engine
