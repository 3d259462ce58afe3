#include "render/Atlas.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <stdexcept>
#include <thread>

#include "platform/SpriteLibrary.h"
#include "render/SpriteRasterizer.h"

namespace pt {

ShelfPacking PackShelves(const std::vector<PackSize>& sizes, int pageSize, int padding) {
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return sizes[a].height > sizes[b].height; });

    ShelfPacking result;
    result.places.resize(sizes.size());
    // The page being filled: its shelf's top, the shelf's height and the next free x.
    int open = -1, shelfY = 0, shelfHeight = 0, cursorX = 0;
    for (std::size_t i : order) {
        const int w = sizes[i].width + 2 * padding, h = sizes[i].height + 2 * padding;
        if (w > pageSize || h > pageSize) {
            result.places[i] = {static_cast<int>(result.pages.size()), padding, padding};
            result.pages.push_back({w, h});
            continue;
        }
        if (open >= 0 && cursorX + w > pageSize) {
            shelfY += shelfHeight;
            shelfHeight = 0;
            cursorX = 0;
        }
        if (open < 0 || shelfY + h > pageSize) {
            open = static_cast<int>(result.pages.size());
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
// Copies a sprite into the page and repeats its outermost pixels one pixel outwards.
void Blit(std::uint8_t* page, std::size_t pitch, const RgbaImage& image, int x0, int y0) {
    const auto w = static_cast<std::size_t>(image.width);
    for (int y = -1; y <= image.height; ++y) {
        const std::uint8_t* row = &image.pixels[image.Offset(0, std::clamp(y, 0, image.height - 1))];
        std::uint8_t* out = page + static_cast<std::size_t>(y0 + y) * pitch + static_cast<std::size_t>(x0) * 4;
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
}

AtlasImages Atlas::Rasterize(const SpriteLibrary& library, float scale) {
    return {scale, RasterizeSprites(library.recipes(), std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads), scale)};
}

void Atlas::Build(SDL_Renderer* renderer, const SpriteLibrary& library, float scale) { Build(renderer, library, Rasterize(library, scale)); }

void Atlas::Build(SDL_Renderer* renderer, const SpriteLibrary& library, const AtlasImages& rasterised) {
    const std::vector<SpriteRecipe>& recipes = library.recipes();
    const std::vector<RgbaImage>& images = rasterised.images;
    if (images.size() != recipes.size()) throw std::logic_error("the sprites rasterised are not the library's");
    Clear();
    scale_ = rasterised.scale;
    std::vector<PackSize> sizes;
    for (const RgbaImage& image : images) sizes.push_back({image.width, image.height});
    const ShelfPacking packing = PackShelves(sizes, kPageSize, kPadding);

    // The software renderer's textures are its own memory: a page is laid out right in it.
    // Elsewhere one page's pixels at a time are laid out, uploaded and let go before the next.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    const bool inPlace = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    std::vector<std::uint8_t> pixels;
    for (std::size_t p = 0; p < packing.pages.size(); ++p) {
        const PackSize& size = packing.pages[p];
        SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                           inPlace ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, size.width, size.height);
        if (t == nullptr) throw std::runtime_error(std::string("cannot create the sprite atlas: ") + SDL_GetError());
        void* locked = nullptr;
        int lockedPitch = 0;
        if (inPlace && SDL_LockTexture(t, nullptr, &locked, &lockedPitch) != 0) {
            SDL_DestroyTexture(t);
            throw std::runtime_error(std::string("cannot fill the sprite atlas: ") + SDL_GetError());
        }
        const auto pitch = inPlace ? static_cast<std::size_t>(lockedPitch) : static_cast<std::size_t>(size.width) * 4;
        std::uint8_t* page = nullptr;
        if (inPlace) {
            page = static_cast<std::uint8_t*>(locked);
            std::memset(page, 0, pitch * static_cast<std::size_t>(size.height));
        } else {
            pixels.assign(pitch * static_cast<std::size_t>(size.height), 0);
            page = pixels.data();
        }
        for (std::size_t i = 0; i < images.size(); ++i) {
            const PackedRect& at = packing.places[i];
            if (static_cast<std::size_t>(at.page) == p) Blit(page, pitch, images[i], at.x, at.y);
        }
        if (inPlace)
            SDL_UnlockTexture(t);
        else
            SDL_UpdateTexture(t, nullptr, pixels.data(), static_cast<int>(pitch));
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        pages_.push_back(t);
    }
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        const PackedRect& at = packing.places[i];
        const auto page = static_cast<std::size_t>(at.page);
        const TextureRegion region{pages_[page], static_cast<float>(at.x), static_cast<float>(at.y),
                                   static_cast<float>(images[i].width), static_cast<float>(images[i].height),
                                   packing.pages[page].width, packing.pages[page].height, images[i].IsOpaque()};
        const Vec2 size(static_cast<float>(std::max(recipes[i].width, 1)), static_cast<float>(std::max(recipes[i].height, 1)));
        sprites_[recipes[i].name] = {region, size, recipes[i].worldSize, recipes[i].pivot, recipes[i].slice};
    }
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

const AtlasSprite* Atlas::Find(std::string_view name) const {
    const auto it = sprites_.find(std::string(name));
    return it != sprites_.end() ? &it->second : nullptr;
}

}  // namespace pt
