#pragma once
// Turning a copy straight onto the software renderer's frame. SDL's software renderer
// turns a sprite into a fresh surface the size of its turned bounds (sampling every pixel
// of those bounds, most of them outside the sprite), then blends that whole surface onto
// the frame. This samples the same points by the same fixed-point steps, visits only the
// pixels whose sample falls inside the sprite, and blends each one into the frame with
// the sums of the blit SDL would pick for the turned surface. It stands in for SDL only
// once a probe has found it giving SDL's bytes on the frame's pixel format.
#include <SDL.h>

#include <vector>

namespace pt {

class TurnedBlit {
public:
    // The copy to turn: ARGB8888, `pitch` pixels a row, drawn whole.
    struct Source {
        const Uint32* pixels = nullptr;
        int pitch = 0;
        int w = 0, h = 0;
    };
    // How it is drawn, as given to SDL_RenderCopyExF: into `dst` (whose whole-pixel size is
    // the source's), turned by `degrees` clockwise about the centre of `dst`, mirrored by
    // `flip`, filtered or not, tinted by `tint`, blended (SDL_BLENDMODE_BLEND).
    struct Turn {
        SDL_FRect dst{};
        double degrees = 0.0;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        bool smooth = true;
        SDL_Color tint{255, 255, 255, 255};
    };

    // True when Draw gives exactly the bytes SDL's software renderer draws onto frames of
    // `frameFormat` (SDL_PIXELFORMAT_ARGB8888 or SDL_PIXELFORMAT_RGB888; false for others).
    static bool MatchesSdl(Uint32 frameFormat);

    // Draws `source` onto `frame` (ARGB8888 or RGB888, not to be locked) inside `clip`
    // (within the frame) as SDL's software renderer would. False, having drawn nothing,
    // for what it does not cover: a size other than the source's, a turn too large to count.
    bool Draw(const Source& source, const Turn& turn, SDL_Surface* frame, const SDL_Rect& clip);

    // Blends `source` upright and untinted onto `frame` with its corner at `at`, inside
    // `clip` (within the frame), as SDL blits a turned surface (or a kept turned copy).
    static void BlendUntinted(const Source& source, SDL_Point at, SDL_Surface* frame, const SDL_Rect& clip);

private:
    std::vector<Uint32> row_;  // one row's turned pixels, kept from one draw to the next
};

}  // namespace pt
