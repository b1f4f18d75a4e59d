/*
 * Draws small scenes in a 200 x 200 window and compares the pixels read back with expected
 * colours. A test places nodes, calls draw(), and then asks at(), around() or count(), which read
 * the picture of the last draw. Coordinates have y upwards, as in the scene. Some tests also count
 * draw calls, since quads may share one only if the result looks the same.
 */
#include "desktop/Window.h"
#include "engine/EngineTest.h"
#include "engine/Renderer.h"
#include "engine/TextPages.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

using namespace engine;

namespace {

struct Drawing : EngineTest {
    Drawing() { writeQuarters("quarters.png"); }

    Placed<Sprite> quarters(Node* parent) { return add(parent, Sprite::fromFile("quarters.png")); }
    Placed<ColorLayer> square(Node* parent, Color color) { return add(parent, ColorLayer::create(color, {40, 40})); }

    void draw() {
        director().draw();
        picture = renderer().readPixels();
    }
    Color at(int x, int y) const {
        // Rows are stored from the top, so for a height of 200, y = 5 is row 194. Alpha is left
        // out.
        const auto* pixel = &picture.pixels[4 * ((picture.height - 1 - y) * picture.width + x)];
        return {pixel[0], pixel[1], pixel[2]};
    }
    /// The four quarters around a point: top left, top right, bottom left, bottom right.
    std::array<Color, 4> around(int x, int y) const {
        // Ten is half a quarter's width, so at scale 1 samples fall in the middle of the quarters.
        return {at(x - 10, y + 10), at(x + 10, y + 10), at(x - 10, y - 10), at(x + 10, y - 10)};
    }
    int count(Color color, const Rect& area) const {
        int found = 0;
        for (int y = 0; y < picture.height; ++y) {
            // contains() includes the far edges: an area 39 wide covers 40 columns.
            for (int x = 0; x < picture.width; ++x) found += area.contains({x, y}) && at(x, y) == color;
        }
        return found;
    }

#if defined(__SANITIZE_ADDRESS__)
    /// The GL driver keeps what it allocates.
    __lsan::ScopedDisabler driverLeaks;
#endif
    // Has to follow the leak disabler, so that what the driver allocates for the window falls in
    // its scope.
    desktop::Window window{kWindow, true};
    Image picture;
};

}  // namespace

TEST_F(Drawing, LowerZFirstEqualZInOrderAndNegativeZBehindTheParent) {
    square(scene, kRed).z(2);
    square(scene, kGreen).at(20, 0).z(1);
    auto parent = square(scene, kBlue).at(40, 0).z(1);
    // Reaches from x = 60 to 100, so the blue parent hides it at 70 but not at 90.
    square(parent, kYellow).at(20, 0).z(-1);
    square(scene, kWhite).z(9).hidden();
    draw();
    EXPECT_EQ((std::array{at(30, 5), at(50, 5), at(70, 5), at(90, 5)}), (std::array{kRed, kBlue, kBlue, kYellow}));
}

TEST_F(Drawing, AnchorRotationAndFlipPlaceThePictureAndItsChildren) {
    quarters(scene).at(30, 30);
    // Turning clockwise about its lower right corner moves the centre from (100, 30) to (140, 30),
    // and red from top left to top right.
    quarters(scene).anchor(1, 0).at(120, 10).rotation(90);
    auto flipped = quarters(scene).at(30, 130).flipX();
    // The flip applies to the picture alone: the child stays at its lower left, x = 10 to 14.
    add(flipped, ColorLayer::create(kWhite, {4, 4}));
    quarters(scene).at(130, 130).flipY().scale(2);
    draw();
    EXPECT_EQ(around(30, 30), (std::array{kRed, kGreen, kBlue, kYellow}));
    EXPECT_EQ(around(140, 30), (std::array{kBlue, kRed, kYellow, kGreen}));
    EXPECT_EQ(around(30, 130), (std::array{kGreen, kRed, kYellow, kBlue}));
    EXPECT_EQ(at(11, 111), kWhite);
    EXPECT_EQ(at(95, 165), kBlue);
}

TEST_F(Drawing, QuadsOfOneTextureShareACallUnlessSomethingLiesBetweenThem) {
    quarters(scene).at(30, 30);
    square(scene, kWhite).at(110, 10);
    quarters(scene).at(30, 130);
    draw();
    EXPECT_EQ(renderer().drawCalls(), 2);

    // This one overlaps the white square and must come after it, so it cannot join the first call.
    quarters(scene).at(130, 30);
    draw();
    EXPECT_EQ(around(130, 30), (std::array{kRed, kGreen, kBlue, kYellow}));
    EXPECT_EQ(renderer().drawCalls(), 3);
}

TEST_F(Drawing, QuadsThatOnlyComeNearSomethingBetweenThemStillShareACall) {
    quarters(scene).at(30, 30);
    square(scene, kWhite).at(52, 10);
    // Starts at 93.5, beside the square's end at 92. Nothing overlaps, so drawing it before the
    // square changes nothing.
    quarters(scene).at(113.5f, 30);
    draw();
    EXPECT_EQ(renderer().drawCalls(), 2);
    EXPECT_EQ(around(113, 30), (std::array{kRed, kGreen, kBlue, kYellow}));
    EXPECT_EQ((std::array{at(51, 30), at(52, 30), at(91, 30), at(92, 30)}),
              (std::array{kBlack, kWhite, kWhite, kBlack}));
}

TEST_F(Drawing, TintAndOpacityReachChildrenOnlyWhenCascading) {
    for (const bool cascading : {false, true}) {
        auto parent = addNode(scene).at(cascading ? 130 : 30, 30).color(kGreen).opacity(51);
        parent->setCascading(cascading);
        quarters(parent);
    }
    square(scene, kRed).at(0, 100);
    quarters(scene).at(10, 130)->setBlend(Blend::kAdditive);
    draw();
    EXPECT_EQ(at(40, 20), kYellow);
    // Yellow times green leaves green, and 51 of 255 over black gives 51.
    EXPECT_EQ(at(140, 20), (Color{0, 51, 0}));
    EXPECT_EQ(at(20, 135), kYellow);
}

TEST_F(Drawing, ClipsNestAndFollowALetterboxedViewport) {
    auto outer = add(scene, make<ClipNode>()).at(20, 20).scale(2);
    outer->setClipRect({0, 0, 30, 30});
    auto inner = add(outer, make<ClipNode>());
    // In the window outer spans 20 to 80 and inner starts at 20 + 2 * 10 = 40, leaving 40 by 40.
    inner->setClipRect({10, 10, 90, 90});
    addColorLayer(inner, kRed).at(-50, -50);
    draw();
    EXPECT_EQ(count(kRed, {40, 40, 39, 39}), 40 * 40);
    EXPECT_EQ(count(kRed, {{}, kWindow}), 40 * 40);

    // Halves the scene: the square becomes 20 by 20. The picture read back starts at the
    // viewport's corner, so it is found at 20 and not 70.
    renderer().setViewport({50, 0, 100, 100});
    draw();
    EXPECT_EQ(count(kRed, {20, 20, 19, 19}), 20 * 20);
}

TEST_F(Drawing, ProgressTimersSweepAndFill) {
    const auto timer = [&](Vec2 at, float percentage) {
        auto placed = add(scene, ProgressTimer::create(Sprite::fromFile("quarters.png"))).at(at);
        placed->setPercentage(percentage);
        return placed;
    };
    // The sweep goes clockwise from the top, so 75 percent lacks the top left quarter; reversed,
    // 25 percent shows just that one.
    timer({30, 30}, 75);
    timer({130, 30}, 25)->setReversed(true);
    auto bar = timer({30, 130}, 50);
    bar->setKind(ProgressTimer::Kind::kBar);
    bar->setMidpoint({0, 0});
    bar->setChangeRate({0, 1});
    draw();
    EXPECT_EQ(around(30, 30), (std::array{kBlack, kGreen, kBlue, kYellow}));
    EXPECT_EQ(around(130, 30), (std::array{kRed, kBlack, kBlack, kBlack}));
    EXPECT_EQ(around(30, 130), (std::array{kBlack, kBlack, kBlue, kYellow}));
}

TEST_F(Drawing, APictureWithAClearBorderLooksTheSameFlippedScaledOrCut) {
    Image image{40, 40, false, std::vector<std::uint8_t>(4 * 40 * 40)};
    for (int y = 4; y < 14; ++y) {
        for (int x = 8; x < 28; ++x)
            std::ranges::copy(std::array<std::uint8_t, 4>{255, 0, 0, 255}, &image.pixels[4 * (y * 40 + x)]);
    }
    ASSERT_TRUE(writePng(image, assets.path() / "island.png"));
    const auto island = [&] { return add(scene, Sprite::fromFile("island.png")).anchor(0, 0); };
    island();
    island().at(120, 0).scale(2).flipX();
    auto cut = island().at(0, 100);
    cut->setTextureRect({10, 0, 30, 10});
    draw();
    // The 20 x 10 island with a border of one clear pixel, in rows counted from the top.
    EXPECT_EQ(textures().load("island.png")->ink(), (Rect{7, 3, 22, 12}));
    EXPECT_EQ(count(kRed, {0, 0, 40, 40}), 20 * 10);
    EXPECT_EQ(count(kRed, {8, 26, 20, 10}), 20 * 10);
    // Doubled, smooth sampling blends the outermost pixel of each edge.
    EXPECT_EQ(count(kRed, {120, 0, 80, 80}), 38 * 18);
    // Mirrored, columns 8 to 27 become 12 to 31, or 144 to 183 when doubled and moved; less one
    // pixel each side, 145 to 182.
    EXPECT_EQ(count(kRed, {145, 53, 38, 18}), 38 * 18);
    EXPECT_EQ(count(kRed, {0, 100, 30, 10}), 18 * 6);
    EXPECT_EQ(count(kRed, {0, 100, 18, 6}), 18 * 6);
}

TEST_F(Drawing, ATrimmedFrameKeepsItsPlaceAndOutlivesItsSheet) {
    // The offset runs down from the top left of the 40 x 40 frame, so the piece lands lower left.
    assets.write("sheet.plist", sheetOfOne("green.png", "20,0,20,20", "0,20", "40,40"));
    frames().loadSheet("sheet.plist", "quarters.png");
    addSprite(scene, "green.png").at(30, 30);
    addSprite(scene, "green.png").at(130, 30).flipX().flipY();
    // Sprites must hold on to their texture themselves from here on.
    frames().unloadSheet("sheet.plist");
    textures().remove("quarters.png");
    draw();
    EXPECT_FALSE(frames().has("green.png"));
    EXPECT_EQ(around(30, 30), (std::array{kBlack, kBlack, kGreen, kBlack}));
    EXPECT_EQ(around(130, 30), (std::array{kBlack, kGreen, kBlack, kBlack}));
}

TEST_F(Drawing, BitmapTextSetsItsGlyphsSideBySide) {
    assets.write("font.fnt",
                 "common lineHeight=40\npage file=\"quarters.png\"\n"
                 "char id=65 x=0 y=0 width=20 height=20 xoffset=0 yoffset=0 xadvance=20\n"
                 "char id=66 x=0 y=20 width=20 height=20 xoffset=0 yoffset=20 xadvance=20\n");
    // The missing glyph takes no room, so the label stays 40 wide.
    add(scene, BitmapLabel::create("A?B", "font.fnt")).at(100, 100);
    draw();
    EXPECT_EQ(around(100, 100), (std::array{kRed, kBlack, kBlack, kBlue}));
    EXPECT_THAT(missingNames(), testing::ElementsAre("glyph ? of font.fnt"));
}

TEST_F(Drawing, SystemTextWrapsAlignsAndIsStrokedInAnyScript) {
    auto latin = addText(scene, "MMM MMM l", "Arial", 30).anchor(0, 1).at(0, 200).wrap(120, Align::kRight);
    latin.color(kYellow).stroke(kRed, 2);
    // Five characters of 40 exceed 170, so the line must break after the fourth without a space to
    // break at.
    auto chinese = addText(scene, "大鱼大鱼大", "Arial", 40).anchor(0, 0).wrap(170, Align::kLeft);
    draw();
    // Two lines of 36, or 1.2 times the font size.
    EXPECT_FLOAT_EQ(latin->height(), 72);
    EXPECT_GT(count(kYellow, latin->bounds()), 300);
    EXPECT_GT(count(kRed, latin->bounds()), 300);
    EXPECT_EQ(count(kYellow, {0, 170, 30, 30}), 0);

    EXPECT_FLOAT_EQ(chinese->height(), 96);
    EXPECT_GT(count(kWhite, {0, 0, 40, 45}), 50);
    EXPECT_EQ(count(kWhite, {45, 0, 150, 45}), 0);
    EXPECT_THAT(missingNames(), testing::IsEmpty());
}

TEST_F(Drawing, SystemTextSharesItsTexturesAndCallsAcrossLabels) {
    for (const int y : {20, 80, 140}) addText(scene, "MMMM", "Arial", 24).at(100, y).color(kYellow).stroke(kRed, 2);
    auto wide = addText(scene, std::string(150, 'M'), "Arial", 30).anchor(0, 0).at(0, 170);
    draw();
    EXPECT_EQ(renderer().drawCalls(), 2);
    EXPECT_GT(count(kYellow, {60, 0, 80, 160}), 3 * 100);
    EXPECT_GT(count(kRed, {60, 0, 80, 160}), 3 * 100);
    EXPECT_GT(count(kWhite, {0, 175, 200, 25}), 200);

    // Taken after the first draw; the 400 different texts that follow must reuse the room of old
    // ones.
    const std::size_t pages = textPages().pageCount();
    for (int i = 0; i < 400; ++i) {
        wide->setText(std::to_string(i) + std::string(30, 'M'));
        draw();
    }
    EXPECT_EQ(textPages().pageCount(), pages);
    EXPECT_GT(count(kWhite, {0, 175, 200, 25}), 200);
}
