#pragma once
// Turns a sprite recipe into pixels. Each shape is a signed distance field evaluated at
// pixel centres, so edges get analytic anti-aliasing and blurred edges come for free.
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
// A side of `pixels` recipe pixels rasterised at `scale`.
int ScaledPixels(int pixels, float scale);

}  // namespace pt
