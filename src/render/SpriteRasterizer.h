#pragma once
// Turns a sprite recipe into pixels. Each shape is a signed distance field evaluated at
// pixel centres, so edges get analytic anti-aliasing and blurred edges come for free.
#include <vector>

#include "platform/SpriteRecipe.h"
#include "render/RgbaImage.h"

namespace pt {

// The recipe's width x height pixels, top row first. Fully transparent pixels carry the
// colour of their visible neighbours, so filtered scaling shows no dark fringes.
RgbaImage RasterizeSprite(const SpriteRecipe& recipe);
// The same for every recipe, shared out over `threads` threads; the same pixels.
std::vector<RgbaImage> RasterizeSprites(const std::vector<SpriteRecipe>& recipes, unsigned threads);

}  // namespace pt
