/*
 * Places a sprite's collision circles in the window and tests them against other circles or a
 * point. The tests read m_vecColCircle, which updateCircle() derives from m_vecLocalCircle, so it
 * has to run after a move, a turn or a change of shape, or they see the old place.
 */
#include "play/BaseSprite.h"

#include "foundation/Convertor.h"
#include "play/CollisionEx.h"

using namespace engine;

CBaseSprite* CBaseSprite::baseSprite() {
    return create<CBaseSprite>();
}

Vec2 CBaseSprite::getPosition() const {
    return parent() ? position() + parent()->position() : position();
}

void CBaseSprite::updateCircle() {
    const Vec2 origin = getPosition();
    const float ratio = Convertor::m_fEqualRatio;
    // Radii are cut to whole pixels: 15 at a ratio of 0.5 becomes 7.
    const auto fitted = [ratio](int radius) { return static_cast<int>(static_cast<float>(radius) * ratio); };
    const float cosine = std::cos(toRadians(m_fColAngle));
    const float sine = std::sin(toRadians(m_fColAngle));

    m_vecColCircle.resize(m_vecLocalCircle.size());
    for (std::size_t i = 0; i < m_vecLocalCircle.size(); ++i) {
        const Vec2 d = m_vecLocalCircle[i].m_tCenter * ratio;
        // Turns the offset clockwise: at 90 degrees (0, 10) becomes (10, 0).
        m_vecColCircle[i].Set(origin + Vec2{d.x * cosine + d.y * sine, d.y * cosine - d.x * sine},
                              fitted(m_vecLocalCircle[i].m_nRadius));
    }
    m_colCircle.Set(origin, fitted(m_nColRadius));
}

bool CBaseSprite::collisionWithSprite(const CBaseSprite* other, int k) const {
    if (!other) return false;
    for (const ColCircle& own : m_vecColCircle) {
        const ColCircle widened(own.m_tCenter, own.m_nRadius * k);
        for (const ColCircle& theirs : other->m_vecColCircle) {
            if (CollisionEx::collisionCircleToCircle(widened, theirs)) return true;
        }
    }
    return false;
}

bool CBaseSprite::collisionWithPos(Vec2 point) const {
    return std::ranges::any_of(m_vecColCircle, [point](const ColCircle& circle) {
        // A point exactly on the rim counts as a hit.
        return distance(circle.m_tCenter, point) <= static_cast<float>(circle.m_nRadius);
    });
}

bool CBaseSprite::isFrameEqual(std::string_view frameName) const {
    return imageName() == frameName;
}
