#include "play/LinkBeam.h"

#include "foundation/Global.h"
#include "play/Bullet.h"
#include "play/Fort.h"
#include "play/PlayHelpers.h"

using namespace engine;

namespace {

constexpr float kBeamSeconds = 8;
constexpr float kThinningFrom = 5.6f;
constexpr float kThinningPerFrame = 0.01f;
constexpr float kThinnest = 0.1f;
constexpr float kShiftSeconds = 0.03f;
constexpr int kBendingSegments = 8;
constexpr int kTaperedSegments = 16;

// In design points.
constexpr float kMuzzleDistance = 115;
constexpr float kOverlap = 10;

CBullet* addPiece(int z) {
    return add(CGlobal::getSingleton().m_pNetBatch, make<CBullet>()).z(z);
}

}  // namespace

CLinkBeam::CLinkBeam(CFort& fort) : m_fort(fort), m_pLinkEndBullet(addPiece(2)) {
    for (Ref<CBullet>& segment : m_vecLinkBullet) segment = addPiece(1);
}

void CLinkBeam::addLinkCannon2() {
    m_bLinkOn = true;
    m_fLinkTime = m_fSinceShift = 0;
    m_headings.fill(m_fort.heading());

    const auto prepare = [this](CBullet* piece, bool isEnd) {
        piece->init(kBulletLinkSegment, kFortLinkCannon, 0, m_fort.m_nPlayerID, &m_fort, isEnd, kSourceFort, 1);
        piece->bulletMove(0, m_fort.heading());
    };
    for (int i = 0; CBullet * segment : m_vecLinkBullet) {
        prepare(segment, false);
        if (i < kTaperedSegments)
            segment->setScaleX((0.4f + 0.035f * static_cast<float>(i++)) * Convertor::m_fEqualRatio);
    }
    prepare(m_pLinkEndBullet, true);
    layOut();
}

bool CLinkBeam::updateLinkCannon2(float dt) {
    m_fLinkTime += dt;
    if (m_fLinkTime > kBeamSeconds) return false;

    if (m_fLinkTime > kThinningFrom) {
        for (CBullet* segment : m_vecLinkBullet) {
            segment->setScaleX(std::max(segment->scaleX() - kThinningPerFrame, kThinnest));
        }
    }
    m_fSinceShift += dt;
    if (m_fSinceShift >= kShiftSeconds) {
        m_fSinceShift = 0;
        std::shift_right(m_headings.begin(), m_headings.end(), 1);
    }
    layOut();
    return true;
}

void CLinkBeam::setLinkAngle(float delta) {
    const float share = delta / kBendingSegments;
    m_headings[0] = m_fort.heading() - share;
    for (std::size_t i = 1; i < kBendingSegments; ++i)
        m_headings[i] += share * static_cast<float>(kBendingSegments - i);
}

void CLinkBeam::layOut() {
    const float ratio = Convertor::m_fEqualRatio;
    const float setback = m_fort.m_nPlayerID == kSeatPlayer ? 30 : 8;
    Vec2 point = m_fort.position() - headingVector(m_fort.rotation()) * (setback * ratio) +
                 headingVector(m_fort.heading()) * (kMuzzleDistance * ratio);

    const CBullet* first = m_vecLinkBullet.front();
    const float pitch = (first->height() - kOverlap) * first->scaleY();
    for (std::size_t i = 0; i < kSegmentCount; ++i) {
        if (i > 0) point += headingVector(m_headings[i]) * pitch;
        m_vecLinkBullet[i]->setPosition(point);
        m_vecLinkBullet[i]->setHeading(m_headings[i]);
    }
    m_pLinkEndBullet->setPosition(point);
}

void CLinkBeam::stopLinkCannon() {
    CSoundManager::getSingleton().stopEffect(kSoundLinkBeam);
    m_bLinkOn = false;
    for (CBullet* segment : m_vecLinkBullet) segment->callFuncActionOver();
    m_pLinkEndBullet->callFuncActionOver();
}
