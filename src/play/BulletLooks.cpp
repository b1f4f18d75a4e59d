// The pictures and the collision shapes of bullets in flight, and the pictures of their nets.

#include "foundation/Global.h"
#include "play/Bullet.h"
#include "play/PlayHelpers.h"

using namespace engine;

namespace {

/// Along the heading, for a net size of 1.
struct Circle {
    float y;
    float radius;
};
using Shape = std::array<Circle, 2>;  // a radius of 0 leaves the second out

// One circle whose centre lies 10 ahead of the bullet; the empty second entry has radius 0, so
// setShape skips it.
constexpr Shape kBall{{{10, 17}, {}}};
constexpr Shape kLance{{{20, 15}, {-20, 15}}};
constexpr Shape kHead{{{20, 15}, {0, 15}}};

// One row for each bullet that flies with a picture of its own. A null `animation` keeps the still
// frame, 0 in `spinSeconds` means no spin, and `swell` is the peak of the pulse as a multiple of
// the net scale, so 1 means none.
struct FlightLook {
    enBulletType type;
    const char* frame;
    const char* animation;
    float spinSeconds;
    float swell;
    float scale;
    Shape shape;
};

// clang-format off
constexpr FlightLook kFlightLooks[] = {
    {kBulletNet,       "Bullet_Net_001.png",         nullptr,              0,     1,    1.25f, kBall},
    {kBulletRocket,    "Bullet_FeiDan_001.png",      "Bullet_FeiDan",      0,     1,    1.25f, kBall},
    {kBulletRicochet,  "Bullet_NetLv08.png",         nullptr,              1,     1.5f, 1.25f, kBall},
    {kBulletLaser,     "Bullet_JiGuang_001.png",     "Bullet_JiGuang",     0,     1,    1.25f, kLance},
    {kBulletSnowflake, "Bullet_XueHua_001.png",      nullptr,              1,     1,    1.25f, kBall},
    {kBulletTrident,   "Bullet_NetChaZi_001.png",    "Bullet_NetChaZi",    0,     1,    1.25f, kLance},
    {kBulletLightning, "Bullet_NetLv09.png",         nullptr,              1,     2,    1.25f, kBall},
    {kBulletBlackHole, "Bullet_HeiDong.png",         nullptr,              0.4f,  1,    1.25f, kBall},
    {kBulletSplit,     "Bullet_NetLv20.png",         nullptr,              0.4f,  1,    1.25f, kBall},
    {kBulletHoming,    "Bullet_YouNengWang_001.png", "Bullet_YouNengWang", 0,     1,    1.25f, kBall},
    {kBulletHarpoon,   "Bullet_YuCha_001.png",       "Bullet_YuCha",       0,     1,    1.25f, kHead},
    {kBulletChainNet,  "Bullet_NetLianSuo.png",      nullptr,              0.25f, 1,    0.5f,  kHead},
    {kBulletBigNet,    "Bullet_HeiDong.png",         nullptr,              0.4f,  1,    2.5f,  kHead},
    {kBulletShell,     "WanPao_001.png",             "WanPao",             0,     1,    1.25f, kBall},
};
// clang-format on

constexpr float kBoundingRadius = 30;
constexpr const char* kLinkFrame = "Bullet_LinkCannon_001.png";

// A type without a row gets the first one, the plain net's, so that row must stay first. The
// reference points into the static table and stays valid.
const FlightLook& flightLook(enBulletType type) {
    const auto found = std::ranges::find(kFlightLooks, type, &FlightLook::type);
    return found == std::end(kFlightLooks) ? kFlightLooks[0] : *found;
}

// Replaces the shape left from the bullet's previous shot. Only `size` counts here, not the look's
// scale, and radii are cut to whole numbers: a kBall at size 1.5 sits 15 ahead with radius 25.
void setShape(CBullet& bullet, const Shape& shape, float size) {
    bullet.m_vecLocalCircle.clear();
    for (const Circle& circle : shape) {
        if (circle.radius == 0) continue;
        bullet.m_vecLocalCircle.emplace_back(Vec2{0, circle.y * size}, static_cast<int>(circle.radius * size));
    }
}

/// The straight beam: one stretched picture over a row of circles.
void shapeAsBeam(CBullet& bullet, float size, float netScale) {
    // At size 1 the centres run from -510 to 480 with radius 60, so neighbours overlap. The pitch
    // does not follow the size: at 0.75 the circles just touch, and below that they part.
    constexpr int kCircles = 12;
    constexpr float kFirstCircle = -540;
    constexpr float kCirclePitch = 90;
    constexpr int kReach = 750;

    bullet.setFrame("Bullet_Cannon_001.png");
    bullet.setScaleX(3 * Convertor::m_fScale);
    bullet.setScaleY(15 * Convertor::m_fScale);
    bullet.m_vecLocalCircle.clear();
    for (int i = 0; i < kCircles; ++i) {
        const float y = kFirstCircle + kCirclePitch * static_cast<float>(i) + 30 * size;
        bullet.m_vecLocalCircle.emplace_back(Vec2{0, y}, static_cast<int>(60 * size));
    }
    bullet.m_nColRadius = static_cast<int>(kReach * netScale);
}

struct NetLook {
    const char* frame;
    float scale;
    Action opening;
};

// Grows to `open`, pulses three times between `wide` and `narrow`, then holds. All three are
// absolute scales, so the caller must already have put the screen ratio in.
Action quiver(float open, float wide, float narrow) {
    return sequence(scaleTo(0.15f, open), repeat(pulse(wide, narrow, 0.075f), 3), delay(0.2f));
}

Action flash(const char* animation, float fadeSeconds) {
    return sequence(animate(animation), fadeOut(fadeSeconds));
}

/// `split` is the kept animation of the splitting net.
NetLook netLook(enBulletType type, float r, const Action& split) {
    // `r` goes only into scales inside the actions; runBulletActions multiplies the `scale` field
    // by the same ratio itself. With a ratio of 2 the plain net starts at 0.2 and grows to 1.6.
    switch (type) {
        case kBulletNet: return {"Bullet_Net_Open_001.png", 0.1f, quiver(0.8f * r, 0.8f * r, 0.7f * r)};
        case kBulletRocket: return {"Bullet_Net_OpenLv05_001.png", 2.5f, flash("Bullet_Net_OpenLv05", 0.2f)};
        case kBulletRicochet: return {"Bullet_NetOpenLv08_001.png", 1.5f, flash("Bullet_NetOpenLv08", 0.2f)};
        case kBulletSnowflake: return {"Bullet_Open_XueHua_001.png", 0.1f, quiver(r, 1.2f * r, r)};
        case kBulletLightning: return {"Bullet_NetOpenLv09_001.png", 1.2f, repeat(animate("Bullet_NetOpenLv09"), 2)};
        case kBulletBlackHole:
            // The looping animation never finishes, so nothing can be chained after this action;
            // the fade only makes the picture transparent.
            return {"Bullet_Open_HeiDong_001.png", 0.1f,
                    together(forever(animate("Bullet_Open_HeiDong")), sequence(scaleTo(0.2f, 2 * r), fadeOut(0.5f)))};
        case kBulletSplit: return {"Bullet_NetOpenLv20_001.png", 1.5f, sequence(split, fadeOut(0.3f))};
        case kBulletHoming: return {"Bullet_NetYouNengWang_001.png", 2, forever(animate("Bullet_NetYouNengWang"))};
        case kBulletShell: return {"WanPao_001.png", 2.5f, flash("Bullet_Net_OpenLv05", 0.2f)};
        // The null frame tells runBulletActions that this type has no net picture.
        default: return {};
    }
}

}  // namespace

void CBullet::initBullet() {
    // The beam's row gives the picture's scale by axis and keeps the net scale of 1.
    m_fNetScale = 1;
    if (m_eBulletType == kBulletCannonBeam) return shapeAsBeam(*this, m_fSize, m_fNetScale);

    const FlightLook& look = flightLook(m_eBulletType);
    // For a lightning bullet of size 1 at a ratio of 0.8 this gives 1, so its swell pulses between
    // 2 and 1 and its collision radius becomes 30.
    m_fNetScale = look.scale * m_fSize * Convertor::m_fEqualRatio;
    setFrame(look.frame);
    setScale(m_fNetScale);
    // The big net flies with the black hole's picture; the colour and the doubled scale set it
    // apart.
    if (m_eBulletType == kBulletBigNet) setAllColor(kYellow);
    if (look.animation) run(forever(animate(look.animation)));
    if (look.spinSeconds > 0) run(spin(look.spinSeconds));
    if (look.swell > 1) run(forever(pulse(m_fNetScale * look.swell, m_fNetScale, 0.2f)));

    setShape(*this, look.shape, m_fSize);
    m_nColRadius = static_cast<int>(kBoundingRadius * m_fNetScale);
}

// Swaps the flight picture for the opening net. The endless flight actions must stop first, or
// their pulse would go on changing the scale that the opening sets. They stop even for a type that
// has no net picture.
void CBullet::runBulletActions() {
    if (!isVisible()) return;
    stopAllActions();
    const NetLook look = netLook(m_eBulletType, Convertor::m_fEqualRatio, m_pActions[kBulletActNetOpenLv20]);
    if (!look.frame) return;
    setFrame(look.frame);
    // Must precede the opening, which grows from this scale.
    setScale(look.scale * Convertor::m_fEqualRatio);
    run(look.opening);
}

/// A segment's size thins it; the end bullet is the flare at the far end.
void CBullet::initLink() {
    setFrame(kLinkFrame);
    if (m_bLinkEnd) {
        setScale(2.7f * Convertor::m_fScale);
    } else {
        // Only a negative size thins the segment: -0.2 gives 0.633, while 0 or more leaves 0.833.
        // The length is unaffected.
        setScaleX((std::min(m_fSize, 0.f) + 0.833f) * Convertor::m_fScale);
        setScaleY(0.833f * Convertor::m_fScale);
    }
    // Due from now on, so a reused segment does not wait on a time kept from its last shot.
    m_nLinkTick = static_cast<int>(CGlobal::getTickTime());
    setOpacity(255);
    // Size 1 rather than m_fSize, which is a thinning offset here and would shrink the circles to
    // nothing at 0.
    setShape(*this, kHead, 1);
    // Reads the scale set above, so it has to come after it.
    m_nColRadius = static_cast<int>(height() / 2 * scaleY());
}

/// The flickering flare at the far end of the beam.
void CBullet::showLinkEnd() {
    // Both flares are made on first use and kept for later shots. They are the bullet's siblings,
    // not its children, so they do not move with it and are placed again at each call.
    if (!m_pLinkHead) {
        m_pLinkHead = addSprite(parent(), kLinkFrame).z(3).scale(1.35f * Convertor::m_fScale);
        m_pLinkTail = addSprite(parent(), kLinkFrame).z(4).scale(1.35f * Convertor::m_fScale);
    }
    run(m_pActions[kBulletActLinkEndFade]);
    place(m_pLinkHead).at(position()).visible(true).run(m_pActions[kBulletActLinkHeadFade]);
    // The tail runs no action and shines steadily under the head's flicker.
    place(m_pLinkTail).at(position()).visible(true);
}

// Hides the flares instead of removing them, so that showLinkEnd can use them again; does nothing
// if they were never made.
void CBullet::RemoveLinkCannonEffect() {
    if (!m_pLinkHead) return;
    m_pLinkHead->stopAllActions();
    m_pLinkHead->setVisible(false);
    m_pLinkTail->setVisible(false);
}
