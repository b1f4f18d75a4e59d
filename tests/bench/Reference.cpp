// What the game's frames are held against: two full-screen blended quads and 300 rotated, blended sprites in one call,
// drawn with raw GL. Prints the mean milliseconds of a frame.

#include <GLES2/gl2.h>

#include <chrono>
#include <iostream>
#include <random>

#include "desktop/Window.h"
#include "engine/ShaderProgram.h"

using namespace engine;

namespace {

constexpr Size kWindow{960, 640};
constexpr int kSprites = 300;
constexpr Size kSprite{96, 96};
// Drawn before the clock starts: the loop runs from -30 to 299, so 330 frames are drawn and 300
// are timed.
constexpr int kWarmUpFrames = 30;
constexpr int kFrames = 300;

constexpr const char* kVertexShader = R"(
uniform mat4 u_mvp;
attribute vec4 a_corner;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_mvp * vec4(a_corner.xy, 0.0, 1.0);
    v_texCoord = a_corner.zw;
})";
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord); })";

GLuint makeTexture(Size size) {
    const auto width = static_cast<GLsizei>(size.width);
    const auto height = static_cast<GLsizei>(size.height);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    // The default seed gives the same noise on every run. The generator stays below 2^31, so the
    // top bit of each word is clear; on a little-endian machine that caps alpha at 127, and no
    // texel is opaque.
    std::ranges::generate(pixels, std::minstd_rand());
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Only level 0 is uploaded, while the default minifying filter reads mipmaps; without this
    // line the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // OpenGL ES 2.0 demands edge clamping for sizes that are not powers of two, and 960x640 and
    // 96x96 both are such sizes.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// Appends two triangles, six vertices of x, y, u and v. Taking half off each corner puts the
// quad's middle at the origin, so it turns about its middle before it is moved into place.
void addQuad(std::vector<float>& corners, Vec2 middle, Size size, float radians) {
    const Affine place{std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians), middle.x, middle.y};
    for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
        const Vec2 point = place.apply(size.point(corner.x - 0.5f, corner.y - 0.5f));
        corners.insert(corners.end(), {point.x, point.y, corner.x, corner.y});
    }
}

void draw(GLuint texture, const std::vector<float>& corners) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // No buffer object is bound, so GL reads straight from the vector, which must stay alive and
    // unchanged until the draw call. For the sprites that is 7200 floats, or 1800 vertices.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, corners.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size() / 4));
}

}  // namespace

int main() {
    const desktop::Window window(kWindow, true);
    const auto program = ShaderProgram::fromSources(kVertexShader, kFragmentShader, {{"a_corner", 0}});
    program->use({});
    glEnableVertexAttribArray(0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const GLuint backdrop = makeTexture(kWindow);
    const GLuint sprite = makeTexture(kSprite);
    std::vector<float> screens;
    for (int i = 0; i < 2; ++i) addQuad(screens, kWindow.center(), kWindow, 0);
    std::vector<float> sprites;
    std::minstd_rand random;
    const auto share = [&] { return std::uniform_real_distribution<float>()(random); };
    for (int i = 0; i < kSprites; ++i) {
        const Vec2 middle{kWindow.width * share(), kWindow.height * share()};
        addQuad(sprites, middle, kSprite, toRadians(360 * share()));
    }

    std::chrono::steady_clock::time_point start;
    for (int frame = -kWarmUpFrames; frame < kFrames; ++frame) {
        if (frame == 0) start = std::chrono::steady_clock::now();
        glClear(GL_COLOR_BUFFER_BIT);
        draw(backdrop, screens);
        draw(sprite, sprites);
        // Waits until the GPU is done; without it the clock would measure little more than the
        // queueing of commands.
        glFinish();
    }
    std::cout << std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / kFrames
              << '\n';
}
