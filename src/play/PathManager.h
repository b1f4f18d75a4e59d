#pragma once

#include "engine/Geometry.h"

struct stPathInfo;
struct stQueuePathInfo;

/// Hands out the routes that fish swim: straight lines and Bezier curves in rotation, and tides at random.
/// One instance lives for the whole process, so the rotations carry on from room to room.
class CPathManager {
public:
    static CPathManager& getSingleton();

    void getPath(stPathInfo& path);
    void getChoosePath(stPathInfo& path, int index) const;
    void getRandomPath(stPathInfo& path);
    void getBeizerPath(stPathInfo& path);
    stQueuePathInfo getQueuePath() const;

private:
    int m_nLineIndex = 0;
    int m_nRandomBezierPos = 0;
    int m_nBezierPos = 0;
};
