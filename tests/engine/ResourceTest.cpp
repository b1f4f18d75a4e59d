/*
 * Feeds the loaders files that are absent, cut short, altered or too deep, and checks that this
 * ends in empty results and recorded names, not in a crash. Tests write into the sandbox, load by
 * name, step frames where needed and then look at missingNames(). The Texts tests need no scene
 * and call the parsers and format() directly.
 */
#include <random>

#include "engine/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsSupersetOf;
using Resources = EngineTest;

namespace {

// At 60 a second and a life of 0.5 s, 30 particles would be alive, which the limit of 20 prevents.
std::string emitter(const std::string& texture) {
    return plist("<key>texture</key><string>" + texture +
                 "</string><key>maxParticles</key><real>20</real><key>duration</key><real>1</real>"
                 "<key>emissionRate</key><real>60</real><key>life</key><real>0.5</real>");
}

}  // namespace

TEST_F(Resources, WhatIsMissingIsEmptyAndRecorded) {
    auto sprite = addSprite(scene, "none.png").run(forever(animate("none")));
    add(scene, Sprite::fromFile("file.png"));
    add(scene, BitmapLabel::create("12", "none.fnt"));
    add(scene, Particles::create("none.plist"));
    audio().playEffect("none.ogg", false);
    // Asking does not record: asked.png is absent from the list below.
    EXPECT_FALSE(frames().has("asked.png"));
    step(5);
    EXPECT_EQ(sprite->size(), Size());
    EXPECT_THAT(missingNames(),
                ElementsAre("animation none", "file.png", "none.fnt", "none.ogg", "none.plist", "none.png"));
}

TEST_F(Resources, DamagedFilesAreReportedAndCrashNothing) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    audio().open();
    writeQuarters("good.png");
    const std::map<std::string, std::string> intact = {
        {"png", assets.read("good.png")},
        {"sheet", sheetOfOne("a.png", "0,0,20,20", "0,0", "20,20")},
        {"fnt", "page file=\"good.png\"\nchar id=49 x=0 y=0 width=9 height=9 xoffset=0 yoffset=0 xadvance=9\n"},
        {"particles", emitter("good.png")},
        {"ogg", files().read("teResEn/sound/shot.ogg").value()},
    };
    const auto use = [&](const std::string& stem) {
        readImage(stem + "png", true);
        add(scene, Sprite::fromFile(stem + "png"));
        frames().loadSheet(stem + "sheet", "good.png");
        add(scene, BitmapLabel::create("1", stem + "fnt"));
        add(scene, Particles::create(stem + "particles"));
        audio().playEffect(stem + "ogg", false);
        step(2);
    };

    // Twenty bytes are too few for any of the five to be usable, so all five names must turn up.
    for (const auto& [kind, bytes] : intact) assets.write("cut." + kind, bytes.substr(0, 20));
    use("cut.");
    EXPECT_THAT(missingNames(), IsSupersetOf({"cut.png", "cut.sheet", "cut.fnt", "cut.particles", "cut.ogg"}));

    // A fixed seed gives the same damage on each run, so a crash can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 200; ++round) {
        const std::string stem = format("%d.", round);
        for (auto [kind, bytes] : intact) {
            // One to four bytes change; every fifth round then also cuts the file, possibly to
            // nothing.
            for (int hit = 0; hit <= round % 4; ++hit) bytes[random() % bytes.size()] = static_cast<char>(random());
            assets.write(stem + kind, round % 5 == 0 ? bytes.substr(0, random() % bytes.size()) : bytes);
        }
        use(stem);
    }
    audio().end();
}

TEST_F(Resources, BackgroundLoadsCallBackInOrderOneAFrameEvenWhenTheyFail) {
    writeQuarters("good.png");
    std::vector<bool> loaded;
    for (const char* path : {"good.png", "none.png", "good.png"}) {
        textures().loadAsync(path, [&](const TexturePtr& texture) { loaded.push_back(texture != nullptr); });
    }
    // One callback a frame: the third waits for the next step, and the failed load still takes its
    // turn with null.
    step(2);
    EXPECT_THAT(loaded, ElementsAre(true, false));
    step();
    EXPECT_THAT(loaded, ElementsAre(true, false, true));
}

TEST_F(Resources, AnEmitterKeepsToItsLimitAndRemovesItselfWhenAsked) {
    writeQuarters("good.png");
    assets.write("burst.plist", emitter("good.png"));
    const Weak<Particles> burst = add(scene, Particles::create("burst.plist"));
    burst->setRemoveWhenFinished(true);
    runFor(0.45f);
    // In 0.45 s 27 would be emitted, and none has died yet.
    EXPECT_EQ(burst->count(), 20);
    // Runs to 1.65 s; emission stops at 1 s and the last particle dies by 1.5 s.
    runFor(1.2f);
    EXPECT_EQ(burst, nullptr);
}

TEST(Texts, FormatSurvivesAnyPattern) {
    EXPECT_EQ(format("%02d:%3d|%-3s|%.1f|%g|%d%%", 5, -7, "a", 1.25, 6.0, 9), "05: -7|a  |1.2|6|9%");
    // The argument's own type decides: text given to %d prints as text, and 2.9 is cut to 2.
    EXPECT_EQ(format("%s %d %d", 12, "text", 2.9), "12 text 2");
    // An absent argument prints nothing, and %n is left as it stands.
    EXPECT_EQ(format("%d and %s%n 100% sure %", 1), "1 and %n 100% sure %");
    // A width is held to 99, however much the pattern asks for.
    EXPECT_EQ(format("%999999999999d", 1).size(), 99u);
}

TEST(Texts, Utf8SurvivesARoundTripAndBrokenBytes) {
    EXPECT_EQ(encodeUtf8(decodeUtf8("aé鱼🐟")), "aé鱼🐟");
    // The cut sequence e9 b1 becomes one mark, and the z after it is kept.
    EXPECT_EQ(decodeUtf8("\xe9\xb1z\xc0\x80\xff"), U"\uFFFDz\uFFFD\uFFFD");
}

TEST(Texts, JsonOfAnotherTypeReadsAsAbsent) {
    const std::string awkward = "a\"b\\\n";
    const Json json = Json::parse(format(R"({"n":7,"big":1e30,"s":"%s","list":[1,{}]})", Json::escape(awkward)));
    EXPECT_EQ(json.integer("n"), 7);
    EXPECT_EQ(json.text("s"), awkward);
    // Too large, of another type, and a key looked up in a list: each yields the default of -1.
    EXPECT_EQ(json.integer("big", -1) + json.integer("s", -1) + json["list"]["x"].integer("y", -1), -3);
    EXPECT_EQ(json["list"].elements().size(), 2u);
    EXPECT_FALSE(Json::parse(std::string(1'000'000, '[')).isPresent());
}

TEST_F(Resources, TextsTooDeepTooLargeOrNotUtf8AreRefusedBeforeParsing) {
    const auto repeated = [](std::string_view piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += piece;
        return text;
    };
    const std::string deep = repeated("<dict><key>a</key>", 200'000);
    assets.write("deep.plist", plist("<key>x</key>" + deep));
    assets.write("broken.plist", plist("<key>x</key><string>\xC3</string>"));
    assets.write("huge.plist", "");
    // The 64 GiB must be refused by size, since reading them in first would exhaust memory.
    std::filesystem::resize_file(assets.path() / "huge.plist", std::uintmax_t{64} << 30);
    for (const char* name : {"deep.plist", "broken.plist", "huge.plist"}) {
        EXPECT_FALSE(PropertyList::load(name)) << name;
        EXPECT_TRUE(missingNames().contains(name)) << name;
    }

    // Up to 64 levels pass, and an empty element counts as one: it passes inside 63 open tags but
    // not inside 64. Elements left open at the end are accepted.
    const std::pair<std::string, bool> texts[] = {
        {R"(<?xml version="1.0"?><!-- <a><a> --><a b = "1&gt;2" c='x'><b/><![CDATA[<c><c>]]></a>)", true},
        {R"(<!DOCTYPE list PUBLIC "-//x//DTD LIST 1.0//EN" "http://x/list.dtd"><list/>)", true},
        {repeated("<a>", 64), true},
        {repeated("<a>", 65), false},
        {repeated("<a>", 63) + "<b/>", true},
        {repeated("<a>", 64) + "<b/>", false},
        {"<a><b></b><b/>" + std::string(200, 'x') + "</a>", true},
        // Read two ways, or left unended for a reader to end wherever it likes.
        {R"(<a b="<c>">)", false},
        {R"(<a b=x"y>)", false},
        {R"(<a b=">"/>)", false},
        {R"(<?xml version="1.0">)", false},
        {R"(<?xml a="1 2"?>)", false},
        {"<a></a/>", false},
        {"<a><!-- <a>", false},
        {"<a><b", false},
        {"<a>\xE0\x80\xAF</a>", false},
        {"<a>\xED\xA0\x80</a>", false},
        {"<a>\xF4\x90\x80\x80</a>", false},
        {"<a>\xE9\xB1\xBC\xF0\x9F\x90\x9F</a>", true},
    };
    for (const auto& [text, parsable] : texts) EXPECT_EQ(isParsableXml(text), parsable) << text;

    // Properly closed, so it is the depth of 100 that is refused.
    EXPECT_FALSE(Json::parse(std::string(100, '[') + std::string(100, ']')).isPresent());
    EXPECT_TRUE(Json::parse(R"({"a":"[[[[\"[[[[","b":[[1]]})").isPresent());
    EXPECT_FALSE(Json::parse("{\"name\":\"\xC3\"}").isPresent());
}
