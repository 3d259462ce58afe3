/*
 * Packs the library's sprites onto a few SDL textures and finds them again by name. Lay decides
 * the pages and places from the recipes' sizes alone, and Put later fills in one sprite's pixels;
 * Build is the two run in a row over images made by Rasterize. Until its Put, a sprite is hidden
 * from Find, which notes the request so that TakeAsked can tell the caller what to make next.
 * Calling Lay again throws away the old textures and entries, so pointers and regions got from
 * Find do not outlive it.
 */
#include "render/Atlas.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/SpriteLibrary.h"
#include "render/SpriteRasterizer.h"
#include "render/ZeroPages.h"

namespace pt {

// With pages of 100, padding 2 and five boxes of 46 by 46, each takes 50 by 50: the first four
// land at (2,2), (52,2), (2,52) and (52,52), and the fifth opens a second page.
ShelfPacking PackShelves(const std::vector<PackSize>& sizes, int pageSize, int padding) {
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Stable, so boxes of equal height keep their given order and the same sizes always pack the
    // same way. Tallest first means that a shelf's first box sets its height and later ones fit
    // under it.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return sizes[a].height > sizes[b].height; });

    ShelfPacking result;
    result.places.resize(sizes.size());
    // The page being filled: its shelf's top, the shelf's height and the next free x.
    int open = -1, shelfY = 0, shelfHeight = 0, cursorX = 0;
    for (std::size_t i : order) {
        const int w = sizes[i].width + 2 * padding, h = sizes[i].height + 2 * padding;
        if (w > pageSize || h > pageSize) {
            // The page being filled stays open: the next box of normal size carries on at its
            // cursor.
            result.places[i] = {static_cast<int>(result.pages.size()), padding, padding};
            result.pages.push_back({w, h});
            continue;
        }
        // The shelf is closed before the page is checked, as the box may fit the width of a new
        // shelf yet not the height left below it.
        if (open >= 0 && cursorX + w > pageSize) {
            shelfY += shelfHeight;
            shelfHeight = 0;
            cursorX = 0;
        }
        if (open < 0 || shelfY + h > pageSize) {
            open = static_cast<int>(result.pages.size());
            // The extent starts at nothing and grows with each box, so a part-filled page gets a
            // smaller texture than pageSize.
            result.pages.push_back({0, 0});
            shelfY = shelfHeight = cursorX = 0;
        }
        result.places[i] = {open, cursorX + padding, shelfY + padding};
        cursorX += w;
        shelfHeight = std::max(shelfHeight, h);
        PackSize& page = result.pages[static_cast<std::size_t>(open)];
        page.width = std::max(page.width, cursorX);
        page.height = std::max(page.height, shelfY + shelfHeight);
    }
    return result;
}

namespace {
// Copies a sprite into the page (`pitch` bytes a row) and repeats its outermost pixels one
// pixel outwards.
void Blit(std::uint8_t* page, int pitch, const RgbaImage& image, int x0, int y0) {
    const auto w = static_cast<std::size_t>(image.width);
    for (int y = -1; y <= image.height; ++y) {
        const std::uint8_t* row = &image.pixels[image.Offset(0, std::clamp(y, 0, image.height - 1))];
        std::uint8_t* out = page + static_cast<std::size_t>(y0 + y) * static_cast<std::size_t>(pitch) + static_cast<std::size_t>(x0) * 4;
        std::memcpy(out - 4, row, 4);
        std::memcpy(out, row, w * 4);
        std::memcpy(out + w * 4, row + (w - 1) * 4, 4);
    }
}
}  // namespace

Atlas::~Atlas() { Clear(); }

void Atlas::Clear() {
    for (SDL_Texture* t : pages_) SDL_DestroyTexture(t);
    pages_.clear();
    sprites_.clear();
    byIndex_.clear();
    asked_.clear();
    pending_ = 0;
}

AtlasImages Atlas::Rasterize(const SpriteLibrary& library, float scale) {
    // hardware_concurrency may return 0 when the count is unknown; the clamp then still asks for
    // one thread.
    return {scale, RasterizeSprites(library.recipes(), std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads), scale)};
}

void Atlas::Build(SDL_Renderer* renderer, const SpriteLibrary& library, float scale) { Build(renderer, library, Rasterize(library, scale)); }

void Atlas::Build(SDL_Renderer* renderer, const SpriteLibrary& library, AtlasImages rasterised) {
    std::vector<RgbaImage>& images = rasterised.images;
    // Checked before Lay, so a mismatch leaves the present atlas as it was.
    if (images.size() != library.recipes().size()) throw std::logic_error("the sprites rasterised are not the library's");
    Lay(renderer, library, rasterised.scale);
    for (std::size_t i = 0; i < images.size(); ++i) {
        Put(i, images[i]);
        // Freed one by one, so the images' memory shrinks as the loop goes on.
        images[i] = {};
    }
}

void Atlas::Lay(SDL_Renderer* renderer, const SpriteLibrary& library, float scale) {
    const std::vector<SpriteRecipe>& recipes = library.recipes();
    Clear();
    scale_ = scale;
    std::vector<PackSize> sizes;
    for (const SpriteRecipe& r : recipes) sizes.push_back({ScaledPixels(r.width, scale), ScaledPixels(r.height, scale)});
    const ShelfPacking packing = PackShelves(sizes, kPageSize, kPadding);

    // The software renderer's textures are surfaces in memory: the sprites are put on them
    // directly. Others get each sprite uploaded.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    // If the query fails, info stays zeroed and the pages are treated as uploaded ones.
    inPlace_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    for (const PackSize& size : packing.pages) {
        SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, inPlace_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                           size.width, size.height);
        // Pages made before the failure are already in pages_, so the next Clear or the destructor
        // destroys them.
        if (t == nullptr) throw std::runtime_error(std::string("cannot create the sprite atlas: ") + SDL_GetError());
        // SDL makes a software texture's surface cleared; another renderer's is cleared here.
        if (!inPlace_) {
            const std::vector<std::uint8_t> zeros(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4, 0);
            SDL_UpdateTexture(t, nullptr, zeros.data(), size.width * 4);
        } else {
            // Cleared, it takes no memory until sprites are put on it: what they leave
            // empty (the packing's room, wide clear parts) never does.
            void* page = nullptr;
            int pitch = 0;
            if (SDL_LockTexture(t, nullptr, &page, &pitch) == 0) {
                ReleaseZeroPages(page, static_cast<std::size_t>(pitch) * static_cast<std::size_t>(size.height));
                SDL_UnlockTexture(t);
            }
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        pages_.push_back(t);
    }
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        const PackedRect& at = packing.places[i];
        const auto page = static_cast<std::size_t>(at.page);
        const TextureRegion region{pages_[page], static_cast<float>(at.x), static_cast<float>(at.y),
                                   static_cast<float>(sizes[i].width), static_cast<float>(sizes[i].height),
                                   packing.pages[page].width, packing.pages[page].height, false};
        // At least 1 each way, because CanvasPainter divides by this size for the aspect and the
        // slice borders.
        const Vec2 size(static_cast<float>(std::max(recipes[i].width, 1)), static_cast<float>(std::max(recipes[i].height, 1)));
        sprites_[recipes[i].name] = {{region, size, recipes[i].worldSize, recipes[i].pivot, recipes[i].slice}, i, false};
    }
    // The pointers are taken after the last insertion, and an unordered_map does not move its
    // elements. Of three recipes where the first two share a name, index 0 stays null and pending_
    // starts at 2.
    byIndex_.assign(recipes.size(), nullptr);
    for (auto& [name, entry] : sprites_) byIndex_[entry.index] = &entry;
    pending_ = sprites_.size();
}

// An index past the end, or a sprite already on its page, is ignored, so pending_ drops once per
// sprite.
void Atlas::Put(std::size_t index, const RgbaImage& image) {
    Entry* entry = index < byIndex_.size() ? byIndex_[index] : nullptr;
    if (entry == nullptr || entry->ready) return;  // a name the library holds twice keeps its last recipe
    TextureRegion& region = entry->sprite.region;
    if (image.width != static_cast<int>(region.width) || image.height != static_cast<int>(region.height))
        throw std::logic_error("a sprite put on the atlas is not the size its recipe gives");
    // The sprite and the ring of repeated edge pixels around it.
    const SDL_Rect ring{static_cast<int>(region.x) - 1, static_cast<int>(region.y) - 1, image.width + 2, image.height + 2};
    void* pixels = nullptr;
    int pitch = 0;
    // SDL returns the address of the ring's top left pixel but the pitch of the whole page. If
    // locking fails, the upload below takes over.
    if (inPlace_ && SDL_LockTexture(region.texture, &ring, &pixels, &pitch) == 0) {
        Blit(static_cast<std::uint8_t*>(pixels), pitch, image, 1, 1);
        SDL_UnlockTexture(region.texture);
    } else {
        std::vector<std::uint8_t> padded(static_cast<std::size_t>(ring.w) * static_cast<std::size_t>(ring.h) * 4);
        Blit(padded.data(), ring.w * 4, image, 1, 1);
        SDL_UpdateTexture(region.texture, &ring, padded.data(), ring.w * 4);
    }
    region.opaque = image.IsOpaque();
    entry->ready = true;
    --pending_;
}

std::size_t Atlas::bytes() const {
    std::size_t n = 0;
    for (SDL_Texture* t : pages_) {
        int w = 0, h = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
        n += static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    }
    return n;
}

std::size_t Atlas::residentBytes() const {
    if (!inPlace_) return bytes();
    std::size_t n = 0;
    for (SDL_Texture* t : pages_) {
        int h = 0;
        void* pixels = nullptr;
        int pitch = 0;
        SDL_QueryTexture(t, nullptr, nullptr, nullptr, &h);
        if (SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0) continue;
        n += ResidentBytes(pixels, static_cast<std::size_t>(pitch) * static_cast<std::size_t>(h));
        SDL_UnlockTexture(t);
    }
    return n;
}

// Although const, this records requests in the mutable asked_. The search before adding keeps each
// index in there once; names the library lacks are not recorded.
const AtlasSprite* Atlas::Find(std::string_view name) const {
    const auto it = sprites_.find(std::string(name));
    if (it == sprites_.end()) return nullptr;
    if (it->second.ready) return &it->second.sprite;
    if (std::find(asked_.begin(), asked_.end(), it->second.index) == asked_.end()) asked_.push_back(it->second.index);
    return nullptr;
}

bool Atlas::Pending(std::string_view name) const {
    const auto it = sprites_.find(std::string(name));
    return it != sprites_.end() && !it->second.ready;
}

// The swap empties the list, so a sprite still not on its page is noted again at the next Find. An
// index may also belong to a sprite put on since it was asked for; Put ignores that one.
std::vector<std::size_t> Atlas::TakeAsked() {
    std::vector<std::size_t> asked;
    asked.swap(asked_);
    return asked;
}

}  // namespace pt
