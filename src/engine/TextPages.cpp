#include "engine/TextPages.h"

#include <algorithm>
#include <optional>

#include "engine/Everlasting.h"

namespace engine {
namespace {

constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 1024;
/// Clear pixels around each picture, so that smooth sampling at its edge reads nothing of its neighbours.
constexpr int kPadding = 1;
/// Shelf heights are rounded up to this, so that pictures of similar heights share a shelf.
constexpr int kShelfStep = 8;

}  // namespace

/// A shared texture, cut into shelves that are filled from the left. A shelf is used again once all of it is free.
struct TextPages::Page {
    struct Shelf {
        int top;
        int height;
        int used = 0;
        int pictures = 0;
    };

    Page() : texture(Image{kPageWidth, kPageHeight, false, std::vector<std::uint8_t>(4 * kPageWidth * kPageHeight)}) {}

    /// The shelf and the left edge of a free space that size, if there is one.
    std::optional<std::pair<std::size_t, int>> reserve(int width, int height) {
        for (std::size_t i = 0; i < shelves.size(); ++i) {
            Shelf& shelf = shelves[i];
            if (shelf.height >= height && shelf.height < 2 * height && shelf.used + width <= kPageWidth) {
                return std::pair{i, std::exchange(shelf.used, shelf.used + width)};
            }
        }
        const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
        if (top + height > kPageHeight) return std::nullopt;
        shelves.push_back({top, height, width});
        return std::pair{shelves.size() - 1, 0};
    }

    void free(std::size_t shelf) {
        if (--shelves[shelf].pictures == 0) shelves[shelf].used = 0;
        while (!shelves.empty() && shelves.back().pictures == 0) shelves.pop_back();
    }

    bool isEmpty() const { return shelves.empty(); }

    Texture texture;
    std::vector<Shelf> shelves;
};

TextPages& textPages() {
    return everlasting<TextPages>();
}

TextPages::Place TextPages::store(const Image& image) {
    Place place;
    const int width = image.width + 2 * kPadding;
    const int height = (image.height + 2 * kPadding + kShelfStep - 1) / kShelfStep * kShelfStep;
    if (width > kPageWidth || height > kPageHeight) {
        place.m_own = std::make_shared<Texture>(image);
        place.m_rect = {{}, place.m_own->size()};
        return place;
    }

    std::optional<std::pair<std::size_t, int>> spot;
    for (const auto& page : m_pages) {
        if ((spot = page->reserve(width, height))) {
            place.m_page = page;
            break;
        }
    }
    if (!spot) {
        place.m_page = m_pages.emplace_back(std::make_shared<Page>());
        spot = place.m_page->reserve(width, height);
    }
    const auto [shelf, left] = *spot;
    ++place.m_page->shelves[shelf].pictures;
    place.m_shelf = shelf;

    // The clear border goes in with the picture, over whatever an earlier picture left there.
    Image framed{width, image.height + 2 * kPadding, false, {}};
    framed.pixels.resize(4 * static_cast<std::size_t>(framed.width) * framed.height);
    const auto rowBytes = 4 * static_cast<std::ptrdiff_t>(image.width);
    for (int y = 0; y < image.height; ++y) {
        std::copy_n(image.pixels.begin() + y * rowBytes, rowBytes,
                    framed.pixels.begin() + 4 * ((y + kPadding) * std::ptrdiff_t{width} + kPadding));
    }
    const int top = place.m_page->shelves[shelf].top;
    place.m_page->texture.paste(framed, left, top);
    place.m_rect = {left + kPadding, top + kPadding, image.width, image.height};
    return place;
}

void TextPages::dropIfEmpty(const Page* page) {
    // One page stays, so that a label drawn anew over and over does not make and drop a texture each time.
    if (m_pages.size() > 1 && page->isEmpty()) {
        std::erase_if(m_pages, [page](const auto& kept) { return kept.get() == page; });
    }
}

TextPages::Place::Place(Place&& other) noexcept
    : m_page(std::move(other.m_page)), m_shelf(other.m_shelf), m_own(std::move(other.m_own)), m_rect(other.m_rect) {}

TextPages::Place& TextPages::Place::operator=(Place&& other) noexcept {
    if (this != &other) {
        release();
        m_page = std::move(other.m_page);
        m_shelf = other.m_shelf;
        m_own = std::move(other.m_own);
        m_rect = other.m_rect;
    }
    return *this;
}

TextPages::Place::~Place() {
    release();
}

Texture* TextPages::Place::texture() const {
    return m_page ? &m_page->texture : m_own.get();
}

void TextPages::Place::release() {
    if (!m_page) return;
    const std::shared_ptr<Page> page = std::move(m_page);
    page->free(m_shelf);
    textPages().dropIfEmpty(page.get());
}

}  // namespace engine
