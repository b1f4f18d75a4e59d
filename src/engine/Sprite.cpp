/*
 * Draws frames from a texture as whole pictures, as nine stretched pieces, or as a partial sweep
 * or bar. Frames may be stored without their transparent margin, so the drawing code first places
 * the stored part within the untrimmed picture, measured y up, and then converts back to texture
 * pixels, which run y down. Nodes share ownership of their frame and read it without a null check,
 * so a frame passed in must not be null. A missing picture is a frame without a texture, which
 * draws nothing.
 */
#include "engine/Sprite.h"

#include <array>

#include "engine/Renderer.h"

namespace engine {
namespace {

/// Where the trimmed part of a frame lies in its untrimmed picture, y up.
Rect trimmedBox(Vec2 trim, Size trimmed, Size whole) {
    // The trim counts from the top: in a picture 100 high, a trim of 10 and a stored height of 60
    // put the bottom edge at 100 - 10 - 60 = 30.
    return {{trim.x, whole.height - trim.y - trimmed.height}, trimmed};
}

/// Draws the part `part` of a frame's untrimmed picture (y up) into `box`.
void drawPart(Renderer& renderer, const SpriteFrame& frame, const Rect& part, const Rect& box, const DrawState& state) {
    const Rect stored = trimmedBox(frame.trim, frame.rect.size, frame.size);
    const Rect shown = part.intersection(stored);
    // A part that lies wholly in the trimmed margin has nothing to draw. Leaving here also keeps a
    // part of zero size out of the divisions below.
    if (!frame.texture || shown.size.width <= 0 || shown.size.height <= 0) return;
    const float sx = box.size.width / part.size.width;
    const float sy = box.size.height / part.size.height;
    // The target shrinks along with the visible part: for a part 50 wide drawn into a box 100
    // wide, ink that starts 10 in lands 20 into the box.
    const Rect target{box.minX() + (shown.minX() - part.minX()) * sx, box.minY() + (shown.minY() - part.minY()) * sy,
                      shown.size.width * sx, shown.size.height * sy};
    // Texture rows count downwards, so the vertical distance is taken between the two top edges.
    const Vec2 texel = frame.rect.origin + Vec2{shown.minX() - stored.minX(), stored.maxY() - shown.maxY()};
    renderer.drawRect(frame.texture.get(), target, {texel, shown.size}, state);
}

/// Draws the sector of a frame between two angles, in degrees clockwise from the top.
void drawSector(Renderer& renderer, const SpriteFrame& frame, float from, float to, const DrawState& state) {
    const Rect stored = trimmedBox(frame.trim, frame.rect.size, frame.size);
    const auto cornerAt = [&](Vec2 fraction) {
        const Vec2 point = stored.origin + stored.size.point(fraction.x, fraction.y);
        // The transform is applied here because the quad call receives only points and a colour.
        // The vertical fraction is flipped for the texture.
        return Renderer::Corner{state.transform.apply(point),
                                frame.rect.origin + frame.rect.size.point(fraction.x, 1 - fraction.y)};
    };
    const auto edgeAt = [&](float degrees) {
        const Vec2 ray{std::sin(toRadians(degrees)), std::cos(toRadians(degrees))};
        // Dividing by twice the larger component pushes the ray out to the edge of a unit square:
        // 90 degrees gives (1, 0.5) and 45 degrees gives the corner (1, 1), whatever the picture's
        // proportions.
        return cornerAt(Vec2{0.5f, 0.5f} + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
    };
    // One triangle for each stretch of the edge between two corners of the picture.
    const Renderer::Corner middle = cornerAt({0.5f, 0.5f});
    // A sweep from 0 to 100 gives the triangles 0 to 45 and 45 to 100, and the later corners are
    // skipped. The closing 360 covers the stretch after 315.
    for (const float corner : {45.f, 135.f, 225.f, 315.f, 360.f}) {
        const float end = std::min(corner, to);
        if (end <= from) continue;
        // Passing the middle twice collapses the quad into a triangle.
        renderer.drawQuad(frame.texture.get(), {middle, edgeAt(from), edgeAt(end), middle}, state.color);
        from = end;
    }
}

}  // namespace

Sprite::Sprite() {
    // All new sprites share this one empty frame, so the frame pointer is valid before any picture
    // is set.
    static const FramePtr kEmpty = std::make_shared<SpriteFrame>();
    m_frame = kEmpty;
    setAnchor({0.5f, 0.5f});
}

Sprite* Sprite::fromFrame(std::string_view name) {
    auto* sprite = make<Sprite>();
    sprite->setFrame(name);
    return sprite;
}

Sprite* Sprite::fromFile(const std::string& path) {
    auto* sprite = make<Sprite>();
    sprite->setFile(path);
    return sprite;
}

void Sprite::setFrame(std::string_view name) {
    setFrame(frames().get(name));
}

void Sprite::setFrame(FramePtr frame) {
    m_frame = std::move(frame);
    // These are copies, so that a texture rectangle set later changes this sprite alone and not
    // the shared frame.
    m_rect = m_frame->rect;
    m_trim = m_frame->trim;
    m_pictureSize = m_frame->size;
    setSize(m_pictureSize);
}

void Sprite::setFile(const std::string& path) {
    setFrame(frames().ofFile(path));
}

void Sprite::setTextureRect(const Rect& rect) {
    m_rect = rect;
    // The rectangle counts as an untrimmed picture of its own. The frame and its name stay, and
    // setting a frame later replaces all three values.
    m_trim = {};
    m_pictureSize = rect.size;
    setSize(m_pictureSize);
}

void Sprite::setSmooth(bool smooth) {
    // Filtering belongs to the texture, so this affects everything else drawn from it.
    if (m_frame->texture) m_frame->texture->setSmooth(smooth);
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    if (!m_frame->texture) return;
    Rect box = trimmedBox(m_trim, m_rect.size, m_pictureSize);
    // A negative width mirrors the picture: in a picture 100 wide, a box from 10 to 70 now starts
    // at 90 and runs back to 30.
    if (m_flipX) box = {m_pictureSize.width - box.minX(), box.minY(), -box.size.width, box.size.height};
    if (m_flipY) box = {box.minX(), m_pictureSize.height - box.minY(), box.size.width, -box.size.height};
    renderer.drawRect(m_frame->texture.get(), box, m_rect, state, m_blend);
}

NineSlice* NineSlice::create(std::string_view frameName, Size size) {
    return create(frames().get(frameName), size);
}

NineSlice* NineSlice::create(FramePtr frame, Size size) {
    auto* slice = make<NineSlice>();
    slice->m_frame = std::move(frame);
    slice->setAnchor({0.5f, 0.5f});
    slice->setSize(size);
    return slice;
}

void NineSlice::draw(Renderer& renderer, const DrawState& state) {
    const Size third = m_frame->size * (1.f / 3);
    const auto cuts = [](float length, float border) {
        // Borders of 30 cut a length of 100 at 30 and 70. At a length of 40 they shrink to 20 each
        // and the middle vanishes.
        border = std::min(border, length / 2);
        return std::array{0.f, border, length - border, length};
    };
    const auto xs = cuts(width(), third.width);
    const auto ys = cuts(height(), third.height);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            drawPart(renderer, *m_frame, {third.point(column, row), third},
                     {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]}, state);
        }
    }
}

ProgressTimer* ProgressTimer::create(const Sprite* sprite) {
    auto* timer = make<ProgressTimer>();
    timer->m_frame = sprite->frame();
    timer->setAnchor({0.5f, 0.5f});
    timer->setSize(sprite->size());
    return timer;
}

void ProgressTimer::setPercentage(float percentage) {
    // Written so that NaN fails the comparison and becomes 0, as negative values do.
    m_percentage = percentage > 0 ? std::min(percentage, 100.f) : 0;
}

void ProgressTimer::draw(Renderer& renderer, const DrawState& state) {
    if (!m_frame->texture) return;
    const float share = m_percentage / 100;
    if (m_kind == Kind::kRadial) {
        // At 25 % a reversed sweep covers 270 to 360 degrees, so it grows backwards from the top.
        const float from = m_reversed ? 360 * (1 - share) : 0;
        return drawSector(renderer, *m_frame, from, from + 360 * share, state);
    }
    // At 25 %, a change rate of (1, 0) gives an extent of (0.25, 1). With a midpoint x of 0 the
    // bar starts at the left edge, with 1 it starts at 0.75 of the width and grows leftwards.
    const Vec2 extent{1 - m_changeRate.x * (1 - share), 1 - m_changeRate.y * (1 - share)};
    const Rect part{point(m_midpoint.x * (1 - extent.x), m_midpoint.y * (1 - extent.y)),
                    {width() * extent.x, height() * extent.y}};
    // The same rectangle is source and target, so the bar uncovers the picture instead of
    // squeezing it.
    drawPart(renderer, *m_frame, part, part, state);
}

}  // namespace engine
