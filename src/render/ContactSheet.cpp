/*
 * Turns a sprite library into a grid picture on an in-memory SDL surface. The number of recipes
 * fixes the grid and the surface size; a checkerboard goes down first, then one pass draws each
 * cell's sprite and label, using the same index for the rasterized image and its recipe. The
 * renderer, and the text cache built on it, live only as long as the drawing, while the surface
 * outlives both so that it can be saved.
 */
#include "render/ContactSheet.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <thread>
#include <vector>

#include "platform/SpriteLibrary.h"
#include "render/Atlas.h"
#include "render/ImageCodec.h"
#include "render/SpriteRasterizer.h"
#include "render/TextCache.h"

namespace pt {

namespace {
constexpr int kSheetColumns = 12;
constexpr int kPicture = 160;   // the square each sprite is fitted into
constexpr int kCellWidth = 184;
constexpr int kLabelHeight = 22;
// 160 + 22 + 8 = 190 pixels: the picture starts 4 below the cell's top and the label at 168, which
// leaves the label its full 22.
constexpr int kCellHeight = kPicture + kLabelHeight + 8;
constexpr int kLabelPixels = 12;
// A checkerboard of two dark sky tones: the art is made for a dark sky, and the checks
// show which parts of a sprite are see-through.
constexpr SDL_Color kChecks[2] = {{22, 24, 58, 255}, {32, 34, 76, 255}};
constexpr int kCheck = 16;
constexpr SDL_Color kFrame{90, 96, 160, 255};

// Returns false so that a failing caller can report and return in one statement.
bool Fail(const std::filesystem::path& file, const char* what) {
    std::fprintf(stderr, "planet-toss: cannot write the contact sheet %s: %s: %s\n", file.string().c_str(), what, SDL_GetError());
    return false;
}

void FillChecks(SDL_Renderer* renderer, int width, int height) {
    for (int y = 0; y < height; y += kCheck) {
        for (int x = 0; x < width; x += kCheck) {
            // x and y are multiples of 16, so neighbours differ in parity: (16, 0) gives 1, (16,
            // 16) gives 2 and so 0 again.
            const SDL_Color& c = kChecks[((x + y) / kCheck) % 2];
            SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
            const SDL_Rect r{x, y, kCheck, kCheck};
            SDL_RenderFillRect(renderer, &r);
        }
    }
}

// The sprite's pixels, fitted into the picture square of its cell (never enlarged).
void DrawSprite(SDL_Renderer* renderer, const RgbaImage& image, int cellX, int cellY) {
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    // Without a texture the cell keeps its checks and still gets its label.
    if (t == nullptr) return;
    SDL_UpdateTexture(t, nullptr, image.pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    // A 320x200 sprite gets 0.5 and becomes 160x100, placed 12 across and 34 down in its cell; a
    // 40x40 one stays as it is.
    const float fit = std::min(1.0f, static_cast<float>(kPicture) / static_cast<float>(std::max(image.width, image.height)));
    const float w = static_cast<float>(image.width) * fit, h = static_cast<float>(image.height) * fit;
    const SDL_FRect dst{static_cast<float>(cellX) + (static_cast<float>(kCellWidth) - w) * 0.5f,
                        static_cast<float>(cellY) + 4.0f + (static_cast<float>(kPicture) - h) * 0.5f, w, h};
    SDL_SetRenderDrawColor(renderer, kFrame.r, kFrame.g, kFrame.b, kFrame.a);
    // One pixel larger on each side, so the sprite drawn next does not cover the outline.
    const SDL_FRect frame{dst.x - 1.0f, dst.y - 1.0f, dst.w + 2.0f, dst.h + 2.0f};
    SDL_RenderDrawRectF(renderer, &frame);
    SDL_RenderCopyF(renderer, t, nullptr, &dst);
    SDL_DestroyTexture(t);
}

void DrawLabel(SDL_Renderer* renderer, TextCache& text, const std::string& name, int cellX, int cellY) {
    const BakedText* baked = text.Get(name, TextStyle{.pixelSize = kLabelPixels, .bold = false});
    if (baked == nullptr) return;
    const TextureRegion& r = baked->fill;
    // A name wider than 180 pixels is squeezed sideways at full height, which keeps it out of the
    // next cell.
    const float w = std::min(r.width, static_cast<float>(kCellWidth - 4));
    const SDL_FRect dst{static_cast<float>(cellX) + (static_cast<float>(kCellWidth) - w) * 0.5f,
                        static_cast<float>(cellY + kPicture + 8), w, r.height};
    SDL_RenderCopyF(renderer, r.texture, nullptr, &dst);
}
}  // namespace

bool WriteContactSheet(const SpriteLibrary& library, const std::filesystem::path& file) {
    const std::vector<SpriteRecipe>& recipes = library.recipes();
    // Counting an empty library as one keeps the division by columns valid and yields a single
    // checkered cell.
    const int count = std::max(static_cast<int>(recipes.size()), 1);
    const int columns = std::min(count, kSheetColumns);
    // Rounded up: 30 sprites in 12 columns give 41 / 12 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const int width = columns * kCellWidth, height = rows * kCellHeight;

    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (sheet == nullptr) return Fail(file, "no memory for the sheet");
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sheet);
    if (renderer == nullptr) {
        SDL_FreeSurface(sheet);
        return Fail(file, "no software renderer");
    }
    FillChecks(renderer, width, height);
    {
        // The inner block ends the cache's life before its renderer is destroyed.
        TextCache text(renderer);
        const std::vector<RgbaImage> images =
            RasterizeSprites(recipes, std::clamp(std::thread::hardware_concurrency(), 1u, Atlas::kMaxThreads));
        for (std::size_t i = 0; i < images.size(); ++i) {
            // Sprite 14 in 12 columns lands in column 2, row 1: x 368, y 190.
            const int x = static_cast<int>(i) % columns * kCellWidth, y = static_cast<int>(i) / columns * kCellHeight;
            DrawSprite(renderer, images[i], x, y);
            DrawLabel(renderer, text, recipes[i].name, x, y);
        }
        // SDL may hold draw calls in a queue; presenting carries them out on the surface before it
        // is saved.
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyRenderer(renderer);
    const bool saved = SavePngFile(sheet, file.string().c_str()) == 0;
    SDL_FreeSurface(sheet);
    return saved || Fail(file, "the PNG was not saved");
}

}  // namespace pt
