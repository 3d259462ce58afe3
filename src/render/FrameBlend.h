#pragma once
// Colour fills and untinted blends onto the software renderer's frame, in our own loops.
// SDL fills a blended rectangle one channel of one pixel at a time, and blends the atlas's
// RGBA pixels onto the frame with a plain loop that visits every pixel; these do the same
// sums (each rounding as SDL's does) several pixels at a time, pass over runs of fully
// transparent pixels and copy runs of opaque ones. They are used only after they have been
// checked against SDL on the frame's pixel format, so the picture stays SDL's to the bit.
#include <SDL.h>

namespace pt {

class FrameBlend {
public:
    // True when both give exactly SDL's result on frames of `frameFormat`
    // (SDL_PIXELFORMAT_ARGB8888 or SDL_PIXELFORMAT_RGB888; false for any other format).
    static bool MatchesSdl(Uint32 frameFormat);
    // Whether Blend can stand in for SDL's blit of a texture in `format`.
    static bool Blends(Uint32 format) { return format == SDL_PIXELFORMAT_ABGR8888 || format == SDL_PIXELFORMAT_ARGB8888; }

    // Fills `rect` (cut to `clip`, empty: no clip, and to the frame) with `color` as
    // SDL_RenderFillRect does in SDL_BLENDMODE_BLEND.
    static void Fill(SDL_Surface* frame, const SDL_Rect& rect, const SDL_Rect& clip, SDL_Color color);
    // Blends `w` x `h` pixels of `src` (in `format`, one that Blends; `srcPitch` pixels a
    // row) untinted onto `frame` with its corner at `at`, inside `clip` (empty: no clip),
    // as SDL's software renderer copies a texture of that format in SDL_BLENDMODE_BLEND.
    static void Blend(const Uint32* src, int srcPitch, Uint32 format, int w, int h, SDL_Surface* frame, SDL_Point at,
                      const SDL_Rect& clip);
};

}  // namespace pt
