/*
 * Lays a chain of bullets from a cannon's muzzle and bends it after the barrel for up to eight
 * seconds. New angles enter at the first segment and are handed towards the tail at intervals,
 * which gives the lag. The update ages and places the pieces but only reports when the time is
 * over; stopLinkCannon() has to end the beam. The pieces are created with the beam and used again
 * for each firing.
 */
#include "play/LinkBeam.h"

#include <algorithm>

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
constexpr int kShiftMillis = 30;
constexpr int kBendingSegments = 8;
constexpr int kTaperedSegments = 16;

// In design points.
constexpr float kMuzzleDistance = 115;
constexpr float kOverlap = 10;

/// The first segments are given a negative size, which thins them.
constexpr float kSizePerSegment = 0.02f;
// Segment 0 gets -0.2, segment 10 gets 0 and segment 39 gets 0.58.
constexpr float kFirstSize = -0.2f;

CBullet* addPiece(int z) {
    return add(CGlobal::getSingleton().m_pNetBatch, make<CBullet>(true)).z(z);
}

/// The barrel's turn within its seat, which a segment keeps as its angle.
float barrelRotation(const CFort& fort) {
    return fort.heading() - fort.rotation();
}

}  // namespace

CLinkBeam::CLinkBeam(CFort& fort) : m_fort(fort), m_pLinkEndBullet(addPiece(2)) {
    for (Ref<CBullet>& segment : m_vecLinkBullet) segment = addPiece(1);
}

void CLinkBeam::addLinkCannon2() {
    m_bLinkOn = true;
    m_fLinkTime = 0;
    m_nLinkShiftTick = 0;

    const auto prepare = [this](CBullet* piece, float size, bool isEnd) {
        piece->init(kBulletLinkSegment, kFortLinkCannon, size, m_fort.m_nPlayerID, &m_fort, isEnd, kSourceFort, 1);
        piece->bulletMove(0, m_fort.heading());
        piece->m_fLinkAngle = barrelRotation(m_fort);
    };
    for (int i = 0; i < kSegmentCount; ++i) {
        const auto index = static_cast<float>(i);
        CBullet* segment = m_vecLinkBullet[i];
        prepare(segment, kFirstSize + kSizePerSegment * index, false);
        // The muzzle end is narrow: the factor grows from 0.4 at segment 0 to 0.925 at segment 15.
        if (i < kTaperedSegments) segment->setScaleX((0.4f + 0.035f * index) * Convertor::m_fEqualRatio);
    }
    prepare(m_pLinkEndBullet, 0, true);
    // Sets m_ptLinkEnd and the positions that the search below compares, so it has to come first.
    layOut();
    // The flare takes the place of the segment that lies on the far end.
    const auto onEnd = std::ranges::find_if(
        m_vecLinkBullet, [this](const CBullet* segment) { return segment->position() == m_ptLinkEnd; });
    std::for_each(onEnd, m_vecLinkBullet.end(), [](CBullet* segment) { segment->setVisible(false); });
}

bool CLinkBeam::updateLinkCannon2(float dt) {
    m_fLinkTime += dt;
    if (m_fLinkTime > kBeamSeconds) return false;

    if (m_fLinkTime > kThinningFrom) {
        for (CBullet* segment : m_vecLinkBullet) {
            // One step per call, whatever dt is.
            segment->setScaleX(std::max(segment->scaleX() - kThinningPerFrame, kThinnest));
        }
    }
    // At 16 ms a frame the angles move on every second frame; a change at the muzzle needs over a
    // second to reach segment 39.
    if (const auto now = static_cast<int>(m_fLinkTime * 1000); now - m_nLinkShiftTick >= kShiftMillis) {
        m_nLinkShiftTick = now;
        // From the tail forwards, so that each segment takes its neighbour's old angle; the other
        // way round, segment 0's angle would fill the whole chain in one pass.
        for (std::size_t k = kSegmentCount - 1; k > 0; --k) {
            m_vecLinkBullet[k]->m_fLinkAngle = m_vecLinkBullet[k - 1]->m_fLinkAngle;
        }
    }
    layOut();
    showUpToEnd();
    return true;
}

/// The segments reach as far as the first one that touches the far end; those beyond it start straight again.
void CLinkBeam::showUpToEnd() {
    // The touching segment itself stays visible. If segment 35 is the first within its radius of
    // the end, 36 to 39 are hidden, and their zero angles count from the next layOut().
    bool reached = false;
    for (CBullet* segment : m_vecLinkBullet) {
        segment->setVisible(!reached);
        if (reached) segment->m_fLinkAngle = 0;
        reached = reached || (segment->position() - m_ptLinkEnd).length() <= static_cast<float>(segment->m_nColRadius);
    }
}

void CLinkBeam::setLinkAngle(float delta) {
    // For a turn of 8 degrees the share is 1: segment 0 is set 1 degree short of the barrel, and
    // segments 1 to 7 gain 7 down to 1.
    const float share = delta / kBendingSegments;
    m_vecLinkBullet[0]->m_fLinkAngle = barrelRotation(m_fort) - share;
    for (std::size_t i = 1; i < kBendingSegments; ++i) {
        m_vecLinkBullet[i]->m_fLinkAngle += share * static_cast<float>(kBendingSegments - i);
    }
}

void CLinkBeam::layOut() {
    const float ratio = Convertor::m_fEqualRatio;
    const float setback = m_fort.m_nPlayerID == kSeatPlayer ? 30 : 8;
    m_ptLinkStart = m_fort.position() - headingVector(m_fort.rotation()) * (setback * ratio) +
                    headingVector(m_fort.heading()) * (kMuzzleDistance * ratio);

    const CBullet* first = m_vecLinkBullet.front();
    const float pitch = (first->height() - kOverlap * ratio) * first->scaleY();
    Vec2 point = m_ptLinkStart;
    for (std::size_t i = 0; i < kSegmentCount; ++i) {
        CBullet& segment = *m_vecLinkBullet[i];
        // The stored angle is relative to the seat, so the seat's rotation is added to get the
        // heading.
        const float heading = segment.m_fLinkAngle + m_fort.rotation();
        if (i > 0) point += headingVector(heading) * pitch;
        segment.setPosition(point);
        segment.setHeading(heading);
    }
    m_ptLinkEnd = point;
    m_pLinkEndBullet->setPosition(m_ptLinkEnd);
}

void CLinkBeam::stopLinkCannon() {
    CSoundManager::getSingleton().stopEffect(kSoundLinkBeam);
    m_bLinkOn = false;
    for (CBullet* segment : m_vecLinkBullet) segment->callFuncActionOver();
    m_pLinkEndBullet->callFuncActionOver();
}
