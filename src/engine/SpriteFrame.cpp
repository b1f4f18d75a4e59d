/*
 * Keeps sprite frames and animations under their names. Loading a sheet reads its list, checks
 * each entry against the texture and files the good frames twice: by name for lookup, and under
 * the sheet so that unloading can find them again. Frames are shared, so dropping them from the
 * cache does not end those still in use elsewhere. Lookups that fail give a textureless frame that
 * keeps the requested name.
 */
#include "engine/SpriteFrame.h"

#include "engine/Everlasting.h"
#include "engine/Files.h"
#include "engine/PropertyList.h"
#include "engine/Texture.h"

namespace engine {
namespace {

FramePtr emptyFrame(std::string_view name) {
    return std::make_shared<SpriteFrame>(SpriteFrame{std::string(name), nullptr, {}, {}, {}});
}

/// Null when the entry is damaged or reaches outside the texture.
FramePtr readFrame(const std::string& name, const PropertyList& entry, const TexturePtr& texture) {
    const auto rect = entry["rect"].numbers();
    const auto offset = entry["offset"].numbers();
    const auto size = entry["size"].numbers();
    if (rect.size() != 4 || offset.size() != 2 || size.size() != 2) return nullptr;
    const Rect part{rect[0], rect[1], rect[2], rect[3]};
    // A rectangle that sticks out is cut by the intersection and no longer equals itself: in a
    // texture 256 wide, x = 250 with width 10 is cut to 6 and rejected.
    if (part.intersection({{}, texture->size()}) != part) return nullptr;
    return std::make_shared<SpriteFrame>(SpriteFrame{name, texture, part, {offset[0], offset[1]}, {size[0], size[1]}});
}

}  // namespace

FrameCache& frames() {
    return everlasting<FrameCache>();
}

void FrameCache::loadSheet(const std::string& listPath, const std::string& texturePath) {
    if (m_sheets.contains(listPath)) return;
    const auto list = PropertyList::load(listPath);
    const TexturePtr texture = textures().load(texturePath);
    // Leaving before the sheet is registered lets a later call try again.
    if (!list || !texture) return;

    auto& sheet = m_sheets[listPath];
    for (const auto& [name, entry] : (*list)["frames"].entries()) {
        if (FramePtr frame = readFrame(name, entry, texture)) {
            // A name that is already taken keeps its earlier frame; the new one goes into the
            // sheet's list only.
            m_frames.emplace(name, frame);
            sheet.push_back(std::move(frame));
        } else {
            noteMissing(name);
        }
    }
}

void FrameCache::unloadSheet(const std::string& listPath) {
    const auto sheet = m_sheets.extract(listPath);
    if (!sheet) return;
    for (const FramePtr& frame : sheet.mapped()) {
        const auto cached = m_frames.find(frame->name);
        // Comparing the pointers, not just the names, spares a frame of the same name that came
        // from another sheet.
        if (cached != m_frames.end() && cached->second == frame) m_frames.erase(cached);
    }
}

bool FrameCache::has(std::string_view name) const {
    return m_frames.contains(name);
}

FramePtr FrameCache::get(std::string_view name) const {
    if (const auto found = m_frames.find(name); found != m_frames.end()) return found->second;
    // An empty name gets an empty frame too, but is not recorded as missing.
    if (!name.empty()) noteMissing(std::string(name));
    return emptyFrame(name);
}

FramePtr FrameCache::ofFile(const std::string& path) const {
    const TexturePtr texture = textures().load(path);
    if (!texture) return emptyFrame(path);
    // Made afresh on each call and not entered in the cache, so a lookup by name does not find it.
    return std::make_shared<SpriteFrame>(SpriteFrame{path, texture, {{}, texture->size()}, {}, texture->size()});
}

AnimationCache& animations() {
    return everlasting<AnimationCache>();
}

void AnimationCache::add(const std::string& name, Animation animation) {
    // An existing animation is overwritten in place, so a pointer found earlier then shows the new
    // one.
    m_animations[name] = std::move(animation);
}

const Animation* AnimationCache::find(std::string_view name) const {
    const auto found = m_animations.find(name);
    return found == m_animations.end() ? nullptr : &found->second;
}

}  // namespace engine
