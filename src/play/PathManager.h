#pragma once

#include "engine/Geometry.h"

struct stPathInfo;
struct stQueuePathInfo;

/// Hands out the routes that fish swim: straight lines and Bezier curves in rotation, and tides at random.
/// One instance lives for the whole process, so the rotations carry on from room to room.
class CPathManager {
public:
    static CPathManager& getSingleton();

    CPathManager();

    void getPath(stPathInfo& path);
    void getChoosePath(stPathInfo& path, int index) const;
    void getRandomPath(stPathInfo& path);
    void getBeizerPath(stPathInfo& path);
    stQueuePathInfo getQueuePath();

private:
    /// The grid of the built-in curves.
    static constexpr engine::Size m_designSize{1280, 720};

    int m_nLineCount = 0;  // of the built-in straight lines
    int m_nLineIndex = 0;
    int m_nQueueIndex = 0;  // of the last tide handed out
    engine::Size m_winSize;
};
