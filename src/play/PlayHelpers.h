#pragma once

// What nearly every file of the running level asks for.

#include <algorithm>
#include <cmath>

#include "engine/Geometry.h"
#include "foundation/Convertor.h"
#include "foundation/PlayerData.h"
#include "foundation/PlayerID.h"
#include "foundation/SoundManager.h"
#include "lobby/ClassicalMode.h"

inline int currentRoom() {
    return std::clamp(ClassicalMode::getSingletonPtr()->m_nCurMap, 0, kRoomCount - 1);
}

inline void playSound(int id) {
    CSoundManager::getSingleton().playEffect(id);
}

/// The unit step along a heading in degrees clockwise from straight up.
inline engine::Vec2 headingVector(float degrees) {
    const float radians = engine::toRadians(degrees);
    return {std::sin(radians), std::cos(radians)};
}

/// The heading in which a seat looks into the screen.
constexpr float seatAngle(enPlayerID seat) {
    return seat == kSeatLeft ? 90 : seat == kSeatRight ? 270 : 0;
}

/// The point `distance` design points in front of the middle of a seat's edge.
inline engine::Vec2 inFrontOfSeat(enPlayerID seat, float distance) {
    const engine::Size window = Convertor::m_curSize;
    const float offset = distance * Convertor::m_fEqualRatio;
    if (seat == kSeatLeft) return {offset, window.height / 2};
    if (seat == kSeatRight) return {window.width - offset, window.height / 2};
    return {window.width / 2, offset};
}

inline void stretchOverScreen(engine::Node* picture) {
    Convertor::mapRatio(picture, Convertor::m_virSize.center(), picture->size());
}
