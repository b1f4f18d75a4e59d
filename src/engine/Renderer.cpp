/*
 * Collects quads into batches by texture and sends them to OpenGL ES from client memory.
 * `drawRect` trims a picture to its ink and hands four corners to `drawQuad`, which culls,
 * premultiplies the colour and appends to the batch that `batchFor` picks. Batches wait until
 * `flush`, which runs at the end of a frame and before anything that changes GL state for later
 * quads: a clip or a custom draw. Drawing has to lie between `beginFrame` and `endFrame`, since
 * culling and batching read the clip stack that `beginFrame` sets up.
 */
#include "engine/Renderer.h"

#include <GLES2/gl2.h>

#include <span>

#include "engine/Director.h"
#include "engine/Everlasting.h"
#include "engine/ShaderProgram.h"

namespace engine {
namespace {

// `programFor` binds these indices in every program, so `submit` can set up the arrays without
// asking which one is in use.
enum Attribute : GLuint { kPosition, kColor, kTexCoord };

/// 16-bit indices reach 65536 corners.
constexpr std::size_t kMostQuads = 4096;

constexpr const char* kVertexShader = R"(
uniform mat4 u_mvp;
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_mvp * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
})";

// The programs differ only in the expression for the fragment's colour, which is pasted into the
// shared source.
std::unique_ptr<ShaderProgram> programFor(const std::string& fragmentColor) {
    const std::string fragment = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() { gl_FragColor = )" + fragmentColor +
                                 "; }";
    return ShaderProgram::fromSources(kVertexShader, fragment,
                                      {{"a_position", kPosition}, {"a_color", kColor}, {"a_texCoord", kTexCoord}});
}

/// With premultiplied colours, an alpha of 0 adds without covering: both blend modes share one GL state.
Color premultiplied(Color color, Blend blend) {
    // Adding 127 rounds to the nearest: white at alpha 128 gives 32767 / 255, which is 128.
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * color.a + 127) / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), blend == Blend::kAdditive ? std::uint8_t{0} : color.a};
}

void setBlending(bool blending) {
    blending ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
}

int whole(float pixels) {
    return static_cast<int>(std::lround(pixels));
}

}  // namespace

Renderer& renderer() {
    return everlasting<Renderer>();
}

Renderer::Renderer() = default;

// Defined here because the header only declares `ShaderProgram`, and `unique_ptr` needs the whole
// type to delete it.
Renderer::~Renderer() = default;

bool Renderer::open() {
    m_plainProgram = programFor("texture2D(u_texture, v_texCoord)");
    m_fillProgram = programFor("v_color");
    m_program = programFor("texture2D(u_texture, v_texCoord) * v_color");
    // Overwrites any earlier viewport, so `setViewport` takes effect only after this.
    m_viewport = {{}, director().windowSize()};
    m_indices.clear();
    for (std::size_t first = 0; first < 4 * kMostQuads; first += 4) {
        // Two triangles a quad, sharing the diagonal from corner 0 to corner 2. The second quad
        // gets 4, 5, 6, 4, 6, 7, and the highest index is 16383.
        for (const int corner : {0, 1, 2, 0, 2, 3}) m_indices.push_back(static_cast<std::uint16_t>(first + corner));
    }
    return isOpen();
}

void Renderer::close() {
    m_plainProgram.reset();
    m_fillProgram.reset();
    m_program.reset();
}

void Renderer::beginFrame() {
    glViewport(whole(m_viewport.minX()), whole(m_viewport.minY()), whole(m_viewport.size.width),
               whole(m_viewport.size.height));
    // Set once a frame; `setBlending` only switches blending on or off. A custom draw that changes
    // the function has to restore it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    // The clear obeys the scissor test, so every `pushClip` needs its `popClip` before the frame
    // ends.
    glClear(GL_COLOR_BUFFER_BIT);
    m_clips = {{{}, director().windowSize()}};
    m_callsSoFar = 0;
}

void Renderer::endFrame() {
    flush();
    m_drawCalls = m_callsSoFar;
}

Image Renderer::readPixels() const {
    Image image{whole(m_viewport.size.width), whole(m_viewport.size.height), true, {}};
    const std::ptrdiff_t pitch = 4 * std::ptrdiff_t{image.width};
    image.pixels.resize(pitch * image.height);
    glReadPixels(whole(m_viewport.minX()), whole(m_viewport.minY()), image.width, image.height, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.pixels.data());
    const auto row = [&](int y) { return image.pixels.begin() + y * pitch; };
    // GL returns the bottom row first; swapping rows from both ends puts the top one first. The
    // middle row of an odd height stays put.
    for (int y = 0; y < image.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(image.height - 1 - y));
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = 255;
    return image;
}

void Renderer::drawRect(Texture* texture, const Rect& box, const Rect& source, const DrawState& state, Blend blend) {
    const Rect inked = texture ? source.intersection(texture->ink()) : source;
    if (inked != source && source.size.width > 0 && source.size.height > 0) {
        // Clear texels add nothing in either blend mode: the quad covers only the part of the picture with ink.
        if (inked.size.width <= 0 || inked.size.height <= 0) return;
        const float sx = box.size.width / source.size.width;
        const float sy = box.size.height / source.size.height;
        // Texels run down and the box runs up, so the lower edge is measured from `source.maxY()`.
        // Across, if 50 texels from 10 on fill a box 100 wide and the ink starts at texel 20, the
        // part starts (20 - 10) * 2 = 20 into the box.
        const Rect part{box.minX() + (inked.minX() - source.minX()) * sx,
                        box.minY() + (source.maxY() - inked.maxY()) * sy, inked.size.width * sx,
                        inked.size.height * sy};
        return drawRect(texture, part, inked, state, blend);
    }
    const Affine& t = state.transform;
    drawQuad(texture,
             {{{t.apply(Vec2{box.minX(), box.minY()}), {source.minX(), source.maxY()}},
               {t.apply(Vec2{box.maxX(), box.minY()}), {source.maxX(), source.maxY()}},
               {t.apply(Vec2{box.maxX(), box.maxY()}), {source.maxX(), source.minY()}},
               {t.apply(Vec2{box.minX(), box.maxY()}), {source.minX(), source.minY()}}}},
             state.color, blend);
}

void Renderer::drawQuad(Texture* texture, const std::array<Corner, 4>& corners, Color color, Blend blend) {
    const auto& [a, b, c, d] = corners;
    const auto [left, right] = std::minmax({a.position.x, b.position.x, c.position.x, d.position.x});
    const auto [bottom, top] = std::minmax({a.position.y, b.position.y, c.position.y, d.position.y});
    const Rect box{left, bottom, right - left, top - bottom};
    // Leaves before `batchFor`, so that a quad that shows nothing neither opens a batch nor marks
    // cells that would block later merging.
    if (color.a == 0 || left == right || bottom == top || !isInView(box)) return;

    Batch& batch = batchFor(texture, box);
    color = premultiplied(color, blend);
    // Compared after premultiplying, so translucent or additive white counts as tinted too. One
    // such quad switches the whole batch to the multiplying program, which leaves its white quads
    // unchanged.
    batch.tinted |= color != kWhite;
    // Without a texture the coordinates go unused; a size of 1 just keeps the division valid.
    const Size texels = texture ? texture->size() : Size{1, 1};
    for (const auto& [position, texel] : corners) {
        batch.vertices.push_back({position.x, position.y, texel.x / texels.width, texel.y / texels.height, color});
    }
}

Renderer::Batch& Renderer::batchFor(Texture* texture, const Rect& box) {
    constexpr int kLast = Batch::kGrid - 1;
    const Size window = m_clips.front().size;
    // Clamped because a quad may reach beyond the window. In a window 1280 wide, x from 100 to 130
    // covers cells 10 to 13.
    const auto cell = [](float share) { return static_cast<int>(std::clamp<float>(share * Batch::kGrid, 0, kLast)); };
    const int firstRow = cell(box.minY() / window.height);
    const int rowCount = cell(box.maxY() / window.height) - firstRow + 1;
    // One mask clears the bits below the first column, the other those above the last; their
    // overlap is the span between.
    const Batch::Row columns =
        ~Batch::Row{} << cell(box.minX() / window.width) & ~Batch::Row{} >> (kLast - cell(box.maxX() / window.width));
    const auto rowsOf = [&](Batch& batch) { return std::span(batch.cells).subspan(firstRow, rowCount); };

    Batch* found = nullptr;
    // Goes from the newest batch to the oldest. A quad may join an earlier batch only if it
    // touches no cell of those passed over, as they are drawn later and would cover it. A full
    // batch of the same texture blocks in the same way.
    for (std::size_t i = m_openBatches; i-- > 0 && !found;) {
        Batch& batch = m_batches[i];
        if (batch.texture == texture && batch.vertices.size() < 4 * kMostQuads) {
            found = &batch;
        } else if (std::ranges::any_of(rowsOf(batch), [&](const Batch::Row& row) { return (row & columns).any(); })) {
            break;
        }
    }
    if (!found) {
        // Batches from earlier flushes are used again, and `clear` keeps their vertex memory, so a
        // steady scene soon stops allocating.
        if (m_openBatches == m_batches.size()) m_batches.emplace_back();
        found = &m_batches[m_openBatches++];
        found->texture = texture;
        found->tinted = false;
        found->vertices.clear();
        found->cells = {};
    }
    for (Batch::Row& row : rowsOf(*found)) row |= columns;
    return *found;
}

void Renderer::drawCustom(const std::function<void()>& draw) {
    flush();
    setBlending(true);
    // The arrays still point into batch vertices, which the custom draw must not read by accident.
    // `submit` enables them again for each batch.
    for (const GLuint attribute : {kPosition, kColor, kTexCoord}) glDisableVertexAttribArray(attribute);
    draw();
    ++m_callsSoFar;
}

void Renderer::submit(const Batch& batch) {
    // Where drawing is by software, every multiplication and blend that a batch does not need is worth leaving out.
    (!batch.texture ? m_fillProgram : batch.tinted ? m_program : m_plainProgram)->use({});
    if (batch.texture) batch.texture->bind();
    // Only an untinted batch of an opaque texture can overwrite what lies below; fills blend
    // whatever their alpha.
    setBlending(!batch.texture || batch.tinted || !batch.texture->isOpaque());

    for (const GLuint attribute : {kPosition, kColor, kTexCoord}) glEnableVertexAttribArray(attribute);
    // There is at least one quad, since `drawQuad` adds its corners right after `batchFor` opens a
    // batch.
    const Vertex& first = batch.vertices.front();
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.x);
    glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.u);
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    // Four corners make six indices: 12 corners draw 18.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.vertices.size() / 4 * 6), GL_UNSIGNED_SHORT,
                   m_indices.data());

    ++m_callsSoFar;
}

void Renderer::flush() {
    // Drawn in the order of opening, on which the overlap test in `batchFor` relies. The count is
    // reset first, and the batches stay for reuse.
    for (const Batch& batch : std::span(m_batches).first(std::exchange(m_openBatches, 0))) submit(batch);
}

void Renderer::pushClip(const Rect& rect) {
    // Waiting quads belong to the old clip, but the scissor acts when GL draws, so they have to go
    // out first.
    flush();
    m_clips.push_back(rect.intersection(m_clips.back()));
    applyClip();
}

void Renderer::popClip() {
    flush();
    // Must match a `pushClip`: the window's own entry has to stay at the bottom of the stack.
    m_clips.pop_back();
    applyClip();
}

void Renderer::applyClip() const {
    if (m_clips.size() == 1) return glDisable(GL_SCISSOR_TEST);
    const Size window = director().windowSize();
    // The scissor is in framebuffer pixels. With a window 800 wide shown in a viewport 1600 wide
    // that starts at 40, a clip at x 100 lands at 240.
    const Affine toFramebuffer{m_viewport.size.width / window.width,
                               0,
                               0,
                               m_viewport.size.height / window.height,
                               m_viewport.minX(),
                               m_viewport.minY()};
    const Rect clip = toFramebuffer.apply(m_clips.back());
    glEnable(GL_SCISSOR_TEST);
    glScissor(whole(clip.minX()), whole(clip.minY()), whole(clip.size.width), whole(clip.size.height));
}

}  // namespace engine
