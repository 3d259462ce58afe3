#pragma once
// Blending a tinted copy onto the software renderer's frame, in our own loop. SDL's
// software renderer blends tinted pixels with a general routine that works out every
// option per pixel; this one does the same sums (tint each channel, weigh by alpha, blend,
// each step rounding down as SDL's does) several times faster. It is used only after it has
// been checked against SDL on the frame's pixel format, so the picture stays SDL's to the bit.
#include <SDL.h>

#include <cstdint>

namespace pt {

class TintedBlend {
public:
    // True when this blend gives exactly SDL's result on frames of `frameFormat`
    // (SDL_PIXELFORMAT_ARGB8888 or SDL_PIXELFORMAT_RGB888; false for any other format),
    // for tints with some colour (a tint of alpha alone SDL blends another way).
    static bool MatchesSdl(Uint32 frameFormat);
    static bool Colored(SDL_Color tint) { return (tint.r & tint.g & tint.b) != 255; }

    // Blends `w` x `h` pixels of `src` (in `format`: SDL_PIXELFORMAT_ABGR8888, as the atlas
    // keeps them, or else ARGB8888; `srcPitch` pixels a row) tinted by `tint` onto `frame`
    // with its corner at `at`, inside `clip` (empty: no clip), as SDL_BLENDMODE_BLEND does.
    static void Blend(const Uint32* src, int srcPitch, Uint32 format, int w, int h, SDL_Surface* frame, SDL_Point at,
                      const SDL_Rect& clip, SDL_Color tint);
};

}  // namespace pt
