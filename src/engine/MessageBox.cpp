/*
 * Shows messages as layers laid over the running scene, reads their text and closes them. The open
 * boxes are looked up among the scene's children on each call, so the scene graph is the one
 * record of them. A box receives touches through its own delegate and hands them on to the menu
 * that holds its button.
 */
#include "engine/MessageBox.h"

#include <ranges>

#include "engine/Director.h"
#include "engine/Placed.h"
#include "engine/Texture.h"
#include "engine/TouchDispatcher.h"

namespace engine {
namespace {

constexpr int kAboveEverything = 1'000'000;
constexpr int kBeforeEveryone = -1'000'000;
constexpr Size kDesignWindow{960, 640};
constexpr float kPanelWidth = 480;
constexpr float kMargin = 30;
constexpr float kTitleHeight = 64;
constexpr float kButtonRow = 96;
constexpr Size kButtonSize{150, 50};

/// A white disc, which a nine-slice stretches into a box with round corners.
FramePtr roundedFrame(std::string_view name) {
    constexpr int kSide = 48;
    constexpr float kRadius = kSide / 3.f;
    Image image{kSide, kSide, false, {}};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const Vec2 pixel{x + 0.5f, y + 0.5f};
            // The nearest point of the inner square from 16 to 32. Measuring from it rounds the
            // corners and keeps the sides straight.
            const Vec2 core{std::clamp(pixel.x, kRadius, kSide - kRadius),
                            std::clamp(pixel.y, kRadius, kSide - kRadius)};
            // The rim fades over one pixel. Pixel (0, 0) lies 21.9 from its core point, so 16.5 -
            // 21.9 clamps to 0; pixel (24, 0) lies 15.5 away and gets 1.
            const float cover = std::clamp(kRadius + 0.5f - distance(pixel, core), 0.f, 1.f);
            image.pixels.insert(image.pixels.end(), 4, static_cast<std::uint8_t>(255 * cover));
        }
    }
    const Size size{kSide, kSide};
    return std::make_shared<SpriteFrame>(
        SpriteFrame{std::string(name), std::make_shared<Texture>(std::move(image)), {{}, size}, {}, size});
}

/// The dimmed window with the message on it. The scene owns it.
class MessageLayer : public ColorLayer {
public:
    bool init(const std::string& text, const std::string& title) {
        m_text = text;
        place(this).color(kBlack).opacity(150);

        auto* message = TextLabel::create(text, "Arial", 22);
        message->setWrapWidth(kPanelWidth - 2 * kMargin);
        // The label must be wrapped before its height is read here. A text 40 high gives 64 + 40 +
        // 96 = 200.
        const Size panelSize{kPanelWidth, kTitleHeight + message->height() + kButtonRow};
        // The smaller ratio keeps the panel's proportions: a layer of 1920 by 960 gives min(2,
        // 1.5) = 1.5.
        const float fit = std::min(width() / kDesignWindow.width, height() / kDesignWindow.height);
        const FramePtr box = roundedFrame("");
        auto panel = add(this, NineSlice::create(box, panelSize)).centered().scale(fit).color({16, 70, 122});
        // Four units larger on each side, and drawn before the panel because of its negative z, so
        // it shows as a border.
        add(panel, NineSlice::create(box, {panelSize.width + 8, panelSize.height + 8}))
            .centered()
            .z(-1)
            .color({150, 226, 255});
        addText(panel, title, "Arial", 28)
            .at(kPanelWidth / 2, panelSize.height - kTitleHeight / 2)
            .color({255, 222, 96});
        add(panel, message).anchor(0.5f, 0).at(kPanelWidth / 2, kButtonRow);

        const auto face = [](Color color) {
            return place(NineSlice::create(roundedFrame(kMessageBoxButton), kButtonSize)).color(color).get();
        };
        m_menu = addMenu(panel);
        // The touch overrides below feed the menu, so it takes no touches by itself.
        m_menu->setTouchEnabled(false);
        // The handler may remove the layer it belongs to, because a detached node stays valid
        // until the frame ends.
        auto button = add(m_menu, MenuItem::create(face({255, 168, 38}), face({200, 124, 20}),
                                                   [this](Node*) { removeFromParent(); }))
                          .at(kPanelWidth / 2, kButtonRow / 2);
        addText(button, "OK", "Arial", 26).centered().color({84, 38, 0});

        touchDispatcher().addDelegate(this, kBeforeEveryone, true);
        return true;
    }

    const std::string& text() const { return m_text; }

    // The menu's answer is dropped, so a touch that misses the button is claimed as well.
    bool touchBegan(const Touch& touch) override {
        m_menu->touchBegan(touch);
        return true;
    }
    void touchMoved(const Touch& touch) override { m_menu->touchMoved(touch); }
    void touchEnded(const Touch& touch) override { m_menu->touchEnded(touch); }
    void touchCancelled(const Touch& touch) override { m_menu->touchCancelled(touch); }

private:
    std::string m_text;
    Weak<Menu> m_menu;
};

/// Topmost first.
std::vector<MessageLayer*> openBoxes() {
    std::vector<MessageLayer*> boxes;
    if (!director().scene()) return boxes;
    const auto children = director().scene()->children();
    // Children come in drawing order, so the last one is on top.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (auto* box = dynamic_cast<MessageLayer*>(*child)) boxes.push_back(box);
    }
    return boxes;
}

}  // namespace

void showMessageBox(const std::string& text, const std::string& title) {
    if (!director().scene()) return;
    // Only the text is compared: the same words under another title open no second box.
    if (std::ranges::any_of(openBoxes(), [&](MessageLayer* box) { return box->text() == text; })) return;
    // Boxes share one z, so the later arrival is drawn above the earlier.
    director().scene()->addChild(create<MessageLayer>(text, title), kAboveEverything);
}

std::string messageBoxText() {
    const auto boxes = openBoxes();
    return boxes.empty() ? "" : boxes.front()->text();
}

bool closeMessageBox() {
    // Taken before the removal, so the result still tells whether a box was open.
    const auto boxes = openBoxes();
    if (!boxes.empty()) boxes.front()->removeFromParent();
    return !boxes.empty();
}

}  // namespace engine
