#pragma once
// Filtered sprites drawn at a size they keep for one frame only (smoke puffs growing, a
// title that pulses) onto the software renderer's frame, in our own loops. SDL's software
// renderer scales such a sprite into a fresh surface (bilinear, in steps of 1/128) and
// blends that with its general tinting routine; this scales, with the same sums, only the
// part that shows, a few rows at a time into a buffer it keeps, and blends them with our
// own blends. It is used only after it has been checked against SDL on the frame's pixel
// format, so the picture stays SDL's to the bit.
#include <SDL.h>

#include <vector>

namespace pt {

class ScaledBlend {
public:
    // True when Draw gives exactly SDL's result on frames of `frameFormat`
    // (SDL_PIXELFORMAT_ARGB8888 or SDL_PIXELFORMAT_RGB888; false for any other format).
    static bool MatchesSdl(Uint32 frameFormat);

    // Draws `src` of a `textureW` x `textureH` texture (its pixels at `pixels`, `pitch`
    // pixels a row, in SDL_PIXELFORMAT_ABGR8888 or ARGB8888) scaled into `dst` (whole
    // pixels, not the size of `src`) tinted by `tint` onto `frame`, inside `clip` (empty:
    // no clip), as SDL_RenderCopy does with linear scaling in SDL_BLENDMODE_BLEND. False,
    // with nothing drawn, for what SDL should draw: a tint of alpha alone, other formats,
    // a source one pixel wide or outside the texture, sizes SDL's scaling refuses.
    bool Draw(const Uint32* pixels, int pitch, Uint32 format, int textureW, int textureH, const SDL_Rect& src, const SDL_Rect& dst,
              SDL_Surface* frame, const SDL_Rect& clip, SDL_Color tint);

    // SDL_SoftStretchLinear's pixels for columns [x0, x1) and rows [y0, y1) of `src`
    // (`srcW` x `srcH`, srcW at least 2) scaled to `dstW` x `dstH`, into `out` (`outPitch`
    // pixels a row, its first pixel column x0 of row y0).
    static void Stretch(const Uint32* src, int srcPitch, int srcW, int srcH, int dstW, int dstH, int x0, int x1, int y0, int y1,
                        Uint32* out, int outPitch);

private:
    std::vector<Uint32> rows_;  // a strip of scaled rows, waiting to be blended
};

}  // namespace pt
