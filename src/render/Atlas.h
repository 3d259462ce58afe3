#pragma once
// Every sprite of the library, drawn once and packed into a few large textures, so a
// frame switches textures rarely. Sprites are found by name.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Math.h"
#include "platform/SpriteRecipe.h"
#include "render/RgbaImage.h"
#include "render/Painter.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace pt {

class SpriteLibrary;

struct PackSize {
    int width = 0, height = 0;
};
struct PackedRect {
    int page = 0, x = 0, y = 0;
};

struct ShelfPacking {
    std::vector<PackedRect> places;  // in the order of the sizes packed
    std::vector<PackSize> pages;     // each page's used extent
};

// Shelf packing: boxes, tallest first, fill rows left to right; a full row starts the
// next one below it, a full page starts a new page. `padding` pixels stay free around
// each box. A box larger than a page gets a page of its own.
ShelfPacking PackShelves(const std::vector<PackSize>& sizes, int pageSize, int padding);

struct AtlasSprite {
    TextureRegion region;  // the sprite's pixels on its page
    Vec2 size{1.0f};       // the recipe's pixels (the slice borders' units), whatever the atlas's scale
    Vec2 worldSize{1.0f};
    Vec2 pivot{0.5f};
    SliceBorders slice{};
};

// Every recipe's pixels at one scale, in the library's order: the part of building an
// atlas that needs no renderer, so it can run on other threads while the window opens.
struct AtlasImages {
    float scale = 1.0f;
    std::vector<RgbaImage> images;
};

class Atlas {
public:
    Atlas() = default;
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;
    ~Atlas();

    // Rasterises every recipe at `scale` times its pixels (the size it is shown at) and
    // uploads the pages; replaces what was there.
    void Build(SDL_Renderer* renderer, const SpriteLibrary& library, float scale = 1.0f);
    static AtlasImages Rasterize(const SpriteLibrary& library, float scale);
    // Packs and uploads what Rasterize made of the same library, letting each sprite's
    // pixels go once they are on their page.
    void Build(SDL_Renderer* renderer, const SpriteLibrary& library, AtlasImages rasterised);
    // Lays out the pages for the library's sprites at `scale`, with none of them on yet
    // (replacing what was there): each comes with Put, in any order, once it is made.
    // The pages are those Build makes, every sprite in the same place.
    void Lay(SDL_Renderer* renderer, const SpriteLibrary& library, float scale);
    // Puts sprite `index` (in the library's order) on its page; it must be the size the
    // recipe gives at the atlas's scale.
    void Put(std::size_t index, const RgbaImage& image);
    // The sprite, or nullptr when the library has no such sprite or it is not on its page
    // yet; those asked for while not on yet are noted for TakeAsked.
    const AtlasSprite* Find(std::string_view name) const;
    // Whether the library has the sprite but it is not on its page yet.
    bool Pending(std::string_view name) const;
    // Sprites still to come.
    std::size_t pendingCount() const { return pending_; }
    // The sprites Find was asked for while they were not on yet (library indices, each
    // once), since the last call.
    std::vector<std::size_t> TakeAsked();
    std::size_t pageCount() const { return pages_.size(); }
    float scale() const { return scale_; }
    // The bytes of the pages' pixels.
    std::size_t bytes() const;
    // Of those, the bytes that take memory: on the CPU, only the memory pages sprites were
    // put on (the rest stay untouched); elsewhere all of them.
    std::size_t residentBytes() const;

    static constexpr int kPageSize = 2048;
    // Free pixels around each sprite; its edge pixels are repeated into the first one so
    // filtered drawing never picks up a neighbour.
    static constexpr int kPadding = 2;
    // Threads drawing the sprites at start-up.
    static constexpr unsigned kMaxThreads = 8;

private:
    struct Entry {
        AtlasSprite sprite;
        std::size_t index = 0;
        bool ready = false;
    };
    void Clear();
    std::vector<SDL_Texture*> pages_;
    bool inPlace_ = false;  // the pages are surfaces in memory, written directly
    float scale_ = 1.0f;
    std::unordered_map<std::string, Entry> sprites_;
    std::vector<Entry*> byIndex_;
    std::size_t pending_ = 0;
    mutable std::vector<std::size_t> asked_;
};

}  // namespace pt
