#pragma once
// Turns a sprite recipe into pixels. Each shape is a signed distance field evaluated at
// pixel centres, so edges get analytic anti-aliasing and blurred edges come for free.
#include <memory>
#include <optional>
#include <vector>

#include "platform/SpriteRecipe.h"
#include "render/RgbaImage.h"

namespace pt {

// The recipe's width x height pixels times `scale` (each side cut to whole pixels, at least one), top
// row first: a sprite drawn at the size it is shown. Fully transparent pixels carry the
// colour of their visible neighbours, so filtered scaling shows no dark fringes.
RgbaImage RasterizeSprite(const SpriteRecipe& recipe, float scale = 1.0f);
// The same for every recipe, shared out over `threads` threads; the same pixels.
std::vector<RgbaImage> RasterizeSprites(const std::vector<SpriteRecipe>& recipes, unsigned threads, float scale = 1.0f);
// One recipe's rasterising cut into bands of rows, so that several threads can share one
// big sprite: each band is painted once, by any thread, and the thread that paints the
// last one gets the finished image (the same pixels RasterizeSprite gives). The recipe
// must outlive it.
class SpriteBands {
public:
    SpriteBands(const SpriteRecipe& recipe, float scale);
    ~SpriteBands();
    SpriteBands(SpriteBands&&) noexcept;
    SpriteBands& operator=(SpriteBands&&) noexcept;

    int count() const;
    // What painting a band costs, roughly: the sprites worth starting first weigh most.
    long weight() const;
    // Paints band `band` (0 .. count-1, each once); the finished sprite when it was the
    // last band left.
    std::optional<RgbaImage> Paint(int band);

    static constexpr int kRows = 32;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// A side of `pixels` recipe pixels rasterised at `scale`.
int ScaledPixels(int pixels, float scale);

}  // namespace pt
