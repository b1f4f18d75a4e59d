#pragma once

#include <string>
#include <string_view>

#include "engine/Action.h"

/// Turns the resource list's rows into loaded sheets and named frame animations, which the engine's caches keep.
/// The image manager and the loading screen call it row by row; it keeps nothing itself.
class CActionManager {
public:
    static CActionManager& getSingleton();

    /// Loads the sheet of an image row, when it has one.
    static void loadActionFile(int row);
    /// Builds the animation of an animation row.
    static void loadAllAction(int row);
    /// Builds an animation of the frames name_001.png onwards, `speed` twelfths of a second each. Frames that are
    /// not loaded are left out.
    static void addAction(const std::string& name, int count, float speed);
    /// An empty action when there is no such animation.
    static engine::Action getAnimate(std::string_view name);
};
