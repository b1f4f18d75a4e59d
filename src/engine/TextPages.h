#pragma once

#include <memory>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Image.h"
#include "engine/Texture.h"

namespace engine {

/// The pictures of system-font labels, gathered on a few shared textures, so that labels drawn one after another
/// share a draw call. A label owns its place and gives it back when it is drawn anew or goes; a picture too large
/// for a page gets a texture of its own.
class TextPages {
    struct Page;

public:
    /// Where a picture went: its texture, and its pixels there (y down).
    class Place {
    public:
        Place() = default;
        Place(Place&& other) noexcept;
        Place& operator=(Place&& other) noexcept;
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;
        ~Place();

        Texture* texture() const;
        const Rect& rect() const { return m_rect; }

    private:
        friend class TextPages;
        void release();

        std::shared_ptr<Page> m_page;
        std::size_t m_shelf = 0;
        TexturePtr m_own;
        Rect m_rect;
    };

    Place store(const Image& image);
    /// Shared textures in use.
    std::size_t pageCount() const { return m_pages.size(); }

private:
    void dropIfEmpty(const Page* page);

    std::vector<std::shared_ptr<Page>> m_pages;
};

TextPages& textPages();

}  // namespace engine
