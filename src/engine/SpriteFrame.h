#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Texture;

/// A named part of a texture. Its transparent margin may have been trimmed away when the sheet was packed.
struct SpriteFrame {
    std::string name;
    /// Null for the empty frame that stands in for a missing one.
    std::shared_ptr<Texture> texture;
    /// In texture pixels, y down.
    Rect rect;
    /// From the top-left corner of the untrimmed picture to that of `rect`.
    Vec2 trim;
    /// Of the untrimmed picture.
    Size size;
};

using FramePtr = std::shared_ptr<const SpriteFrame>;

/// The frames of the loaded sheets, by name. Unloading a sheet leaves the sprites made from it intact.
class FrameCache {
public:
    /// Does nothing for a sheet that is loaded already.
    void loadSheet(const std::string& listPath, const std::string& texturePath);
    void unloadSheet(const std::string& listPath);
    bool has(std::string_view name) const;
    /// Never null: a missing name is recorded and gives an empty frame.
    FramePtr get(std::string_view name) const;
    /// The whole of an image file as a frame, named by its path.
    FramePtr ofFile(const std::string& path) const;

private:
    std::map<std::string, FramePtr, std::less<>> m_frames;
    std::map<std::string, std::vector<FramePtr>> m_sheets;
};

FrameCache& frames();

/// The frames of an animation and how long each is shown.
struct Animation {
    std::vector<FramePtr> frames;
    float secondsPerFrame = 0;
};

/// Frame animations by name, for `animate`. An animation keeps its frames when their sheet is unloaded.
class AnimationCache {
public:
    void add(const std::string& name, Animation animation);
    /// Null when there is none; asking records nothing.
    const Animation* find(std::string_view name) const;

private:
    std::map<std::string, Animation, std::less<>> m_animations;
};

AnimationCache& animations();

}  // namespace engine
