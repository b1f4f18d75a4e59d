/*
 * Scrolls one announcement at a time along the top edge of the window. prepareNotable builds the
 * text and parks it past the right edge. updateNotable waits out a gap, moves the text left until
 * it has gone, then has the next one built and draws a new gap.
 */
#include "foundation/SmallTools.h"
#include "hud/HudCommon.h"

using namespace engine;
using namespace hud;

// The announcements are made up on the spot; none comes from a server or from another player.

namespace {

constexpr float kBarHeight = 28;
constexpr float kFontSize = 20;
constexpr float kSpeed = 120;  // design units a second

/// Those listed twice are twice as likely.
constexpr std::array kNumberPrefixes = {134, 135, 136, 137, 138, 139, 147, 150, 151, 152, 157, 158,
                                        159, 182, 187, 188, 130, 131, 132, 155, 156, 185, 186, 133,
                                        153, 180, 189, 152, 157, 158, 159, 182, 187, 188};

/// The grander the news, the rarer.
int drawTemplate() {
    // Rolls 1 to 80 give templates 4 to 8, 81 to 96 give 2 or 3, and 97 to 100 give 1.
    const int roll = SmallTools::RandomRange(1, 100);
    return roll <= 80 ? SmallTools::RandomRange(4, 8) : roll <= 96 ? SmallTools::RandomRange(2, 3) : 1;
}

std::string drawMaskedNumber() {
    const std::string prefix =
        edition.isFan() ? "**"
                        : std::to_string(kNumberPrefixes[SmallTools::RandomRange(0, kNumberPrefixes.size() - 1)]);
    // Both draws start at 10, so each yields two digits without padding: 138, 47 and 63 make
    // 138****4763.
    const int first = SmallTools::RandomRange(10, 99);
    return format("%s****%d%d", prefix, first, SmallTools::RandomRange(10, 99));
}

}  // namespace

void CUIManager::initNotable() {
    if (!gameConfig().isPMD) return;
    const Size size{window().width, kBarHeight * ratio()};
    m_pNotableBar =
        add(m_pUILayer, ColorLayer::create(shade(130), size)).at(windowPoint(0, 1, {0, -kBarHeight})).z(0).hidden();
    m_pNotableText = addNode(m_pUILayer).scale(ratio()).z(9);
    prepareNotable();
}

void CUIManager::prepareNotable() {
    const std::vector<std::string> pieces = SmallTools::split(localText(format("PMD_BG_0%d", drawTemplate())), '|');
    m_pNotableText->removeAllChildren();
    auto text = add(m_pNotableText, make<RichText>()).anchor(0, 0.5f).at(0, kBarHeight / 2);
    text->append(pieces[0], kGreen, "Arial", kFontSize);
    text->append(drawMaskedNumber(), kYellow, "Arial", kFontSize);
    if (pieces.size() > 1) text->append(pieces[1], kGreen, "Arial", kFontSize);
    // updateNotable reads the bounds to see when the text has left, so the size is set once the
    // text is complete.
    m_pNotableText->setSize({text->width(), kBarHeight});
    m_pNotableText->setPosition(windowPoint(1, 1, {0, -kBarHeight}));
}

void CUIManager::updateNotable(float dt) {
    if (!m_pNotableBar || player().m_strSwitchWM != "1") return;
    m_fNotableTime += dt;
    // The cast drops the fraction: a gap of 2 ends when the time reaches 3 seconds.
    if (static_cast<int>(m_fNotableTime) <= m_nNotableGap) return;

    m_pNotableBar->setVisible(true);
    m_pNotableText->setPosition(m_pNotableText->position() - Vec2(kSpeed * ratio() * dt, 0));
    if (m_pNotableText->bounds().maxX() >= 0) return;

    prepareNotable();
    m_nNotableGap = SmallTools::RandomRange(2, 4);
    m_fNotableTime = 0;
    m_pNotableBar->setVisible(false);
}
