// planet_toss_icon OUT SIZE...: draws the desktop icon with the game's own sprite code and
// writes it as OUT/hicolor/<SIZE>x<SIZE>/apps/planet-toss.png for each size, the layout
// of an icon theme. The build runs it; the files are installed under share/icons.
#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "render/RgbaImage.h"
#include "render/SpriteRasterizer.h"
#include "scene/sprites/SceneSprites.h"

namespace {

constexpr int kSmallest = 16;
constexpr int kLargest = 512;

// Shrinks `big` to size x size: each pixel is the mean of the big pixels whose centres
// fall in its square, weighted by their alpha so see-through pixels add no colour.
pt::RgbaImage Shrink(const pt::RgbaImage& big, int size) {
    pt::RgbaImage small{.width = size, .height = size,
                        .pixels = std::vector<std::uint8_t>(static_cast<std::size_t>(size * size) * 4)};
    const double step = static_cast<double>(big.width) / size;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            double rgb[3] = {0, 0, 0}, alpha = 0;
            int count = 0;
            for (int by = static_cast<int>(y * step); by < static_cast<int>((y + 1) * step); ++by) {
                for (int bx = static_cast<int>(x * step); bx < static_cast<int>((x + 1) * step); ++bx) {
                    const std::size_t at = big.Offset(bx, by);
                    const double a = big.pixels[at + 3];
                    for (int c = 0; c < 3; ++c) rgb[c] += big.pixels[at + static_cast<std::size_t>(c)] * a;
                    alpha += a;
                    ++count;
                }
            }
            const std::size_t at = small.Offset(x, y);
            for (int c = 0; c < 3; ++c)
                small.pixels[at + static_cast<std::size_t>(c)] =
                        static_cast<std::uint8_t>(alpha > 0 ? rgb[c] / alpha + 0.5 : 0);
            small.pixels[at + 3] = static_cast<std::uint8_t>(count > 0 ? alpha / count + 0.5 : 0);
        }
    }
    return small;
}

bool SavePng(const pt::RgbaImage& image, const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<std::uint8_t*>(image.pixels.data()), image.width, image.height, 32, image.width * 4,
            SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface != nullptr && IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!saved) std::fprintf(stderr, "planet_toss_icon: cannot write %s: %s\n", file.string().c_str(), SDL_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: planet_toss_icon OUT SIZE...\n");
        return 2;
    }
    const pt::SpriteRecipe recipe = pt::AppIconRecipe();
    const pt::RgbaImage big = pt::RasterizeSprite(recipe);
    const std::filesystem::path out = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string_view text = argv[i];
        int size = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
        if (error != std::errc{} || end != text.data() + text.size() || size < kSmallest || size > std::min(kLargest, big.width)) {
            std::fprintf(stderr, "planet_toss_icon: '%s' is not a size from %d to %d\n", argv[i], kSmallest, kLargest);
            return 2;
        }
        const std::string box = std::to_string(size) + "x" + std::to_string(size);
        if (!SavePng(size == big.width ? big : Shrink(big, size), out / "hicolor" / box / "apps" / "planet-toss.png"))
            return 1;
    }
    return 0;
}
