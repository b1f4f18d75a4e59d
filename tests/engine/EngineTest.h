/*
 * Gives each engine test a fresh running scene and a sandbox for its files, and holds the helpers
 * that build pictures, property lists and readable failure messages. The clock is taken over
 * before the scene starts, so time moves on as a test steps it. The constructor sets everything
 * up, and the destructor drops the scene while the sandbox still exists.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Image.h"
#include "support/Playing.h"
#include "support/Sandbox.h"

/// An empty running scene of 200 x 200, with an asset root of its own in front of the baked one (for the fonts).
class EngineTest : public testing::Test {
protected:
    static constexpr engine::Size kWindow{200, 200};

    EngineTest() {
        engine::clock().takeControl();
        engine::files().setAssetRoots({assets.path(), bakedAssets()});
        engine::director().setWindowSize(kWindow);
        scene = engine::make<engine::Scene>();
        engine::director().runScene(scene);
    }
    ~EngineTest() override {
        engine::director().runScene(nullptr);
        engine::endFrame();
    }

    /// A 40 x 40 picture: red and green quarters above, blue and yellow ones below.
    void writeQuarters(const std::string& name) const {
        using namespace engine;
        Image image{40, 40, true, {}};
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                // Here y counts from the top, unlike in the scene.
                const Color color = y < 20 ? (x < 20 ? kRed : kGreen) : (x < 20 ? kBlue : kYellow);
                image.pixels.insert(image.pixels.end(), {color.r, color.g, color.b, color.a});
            }
        }
        ASSERT_TRUE(writePng(image, assets.path() / name));
    }

    Sandbox assets;
    // A plain pointer, which does not keep the scene alive.
    engine::Scene* scene;
};

inline std::string plist(const std::string& entries) {
    return "<plist><dict>" + entries + "</dict></plist>";
}

inline std::string sheetOfOne(const std::string& name, const std::string& rect, const std::string& offset,
                              const std::string& size) {
    // Values go in as they are, so they must hold no markup.
    return plist(
        engine::format("<key>frames</key><dict><key>%s</key><dict><key>rect</key><string>%s</string>"
                       "<key>offset</key><string>%s</string><key>size</key><string>%s</string></dict></dict>",
                       name, rect, offset, size));
}

namespace engine {

// GoogleTest finds these by argument lookup, so they have to stay in the namespace of Vec2 and
// Color.
inline void PrintTo(Vec2 v, std::ostream* out) {
    *out << format("(%g, %g)", v.x, v.y);
}
inline void PrintTo(Color c, std::ostream* out) {
    *out << format("rgb(%d, %d, %d)", c.r, c.g, c.b);
}

}  // namespace engine

MATCHER_P2(IsAbout, x, y, "") {
    return engine::distance(arg, {x, y}) < 0.1f;
}
