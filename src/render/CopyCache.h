#pragma once
// Scaled and turned copies of sprites on the CPU, kept from one frame to the next.
// SDL's software renderer scales a filtered sprite into a fresh surface before it blends
// it, every time; a turned one it scales into one surface, turns into another, then
// blends. A sprite drawn again at the same size (and turn) keeps those surfaces as
// textures and is only blended (or, when it is opaque, copied); one that keeps its size
// while it spins (a shield ring) keeps its scaled copy and is only turned and blended.
// The copies hold exactly the pixels SDL's passes make, so the picture stays the same.
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "render/ScaledBlend.h"
#include "render/TurnedBlit.h"

namespace pt {

class CopyCache {
public:
    explicit CopyCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    CopyCache(const CopyCache&) = delete;
    CopyCache& operator=(const CopyCache&) = delete;
    ~CopyCache() { Clear(); }

    // Each draws `src` of `texture` as SDL_RenderCopyF / SDL_RenderCopyExF would, with the
    // texture's blend mode, tint and scale mode as they are set. Copies are found by the
    // texture's address: it must outlive them, that is stay alive until kKeepFrames frames
    // after it was last drawn, or until Clear().
    // Upright into `dst`; `clip` is the renderer's clip rectangle, which covers its whole
    // output when `clipIsOutput`.
    void DrawScaled(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, const SDL_Rect& clip, bool clipIsOutput);
    // Turned by `degrees` (clockwise) about the centre of `dst`, mirrored by `flip`.
    // `opaque`: every pixel of `src` is opaque.
    void DrawTurned(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, double degrees, SDL_RendererFlip flip,
                    bool opaque);
    // The frame the software renderer draws into, where tinted copies are blended by our
    // own loop once it is known to match SDL's (nullptr: all blending is SDL's).
    void SetFrame(SDL_Surface* frame);
    // Fills `rect` with `color` as SDL_RenderFillRectF does in SDL_BLENDMODE_BLEND, by our
    // own loop, when it may stand in for SDL's; false when SDL should fill it.
    bool Fill(const SDL_FRect& rect, SDL_Color color);
    // Ends a frame: frees what was not drawn for a while.
    void EndFrame();
    // Frees everything (before the textures it was given go away).
    void Clear();
    // Copies kept at the moment, and the bytes their pixels take.
    std::size_t textures() const;
    std::size_t bytes() const;

    // Frames a copy may go unused before it is freed.
    static constexpr std::int64_t kKeepFrames = 3;
    // The most pixels a region drawn once is scaled into the scratch copy for.
    static constexpr std::int64_t kScratchPixels = 256 * 256;

private:
    // What SDL's passes depend on: the region, the output size (whole pixels for the
    // surfaces, exact for the centre of a turn), the turn and the mirroring.
    struct Key {
        SDL_Texture* texture;
        int sx, sy, sw, sh;
        float w, h;
        double degrees;
        int flip;
        int cornerX = 0, cornerY = 0;  // a half turn's: where SDL puts it (see DrawTurned)
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    // Copies are made the second frame in a row a key is drawn, so a sprite that changes
    // every frame costs nothing more than before.
    struct Scaled {
        std::int64_t first = 0, last = 0;  // frames the key was first and last drawn
        SDL_Texture* texture = nullptr;  // none for an unscaled one: the sprite itself is drawn
        std::vector<Uint32> pixels;      // an unscaled region's pixels (in its format), for our blend, once drawn tinted
    };
    struct Turned {
        std::int64_t first = 0, last = 0;
        bool made = false;
        SDL_Texture* texture = nullptr;  // nullptr once made: the turn left nothing to draw
        int width = 0, height = 0;
        int offsetX = 0, offsetY = 0;  // where the output rectangle's corner is in it
        bool opaque = false;           // every pixel is opaque: copied, not blended
        // An opaque copy tinted by the colour last drawn twice in a row (exactly what
        // SDL's tinting copy makes of it), made from the copy's own pixels.
        SDL_Texture* tinted = nullptr;
        SDL_Color tint{255, 255, 255, 255}, lastColor{255, 255, 255, 255};
        // Made by our own hand from the scaled region (a half turn or a mirror), so cheap to
        // make again: tinted in place, `texture` then holding the pixels tinted by `tint`.
        bool ownMade = false;
        bool tintedInPlace = false;
    };

    // The entry for `key`, marked drawn this frame; `again`: it was drawn in the frame before.
    template <class Entry>
    Entry& Touch(std::unordered_map<Key, Entry, KeyHash>& map, const Key& key, bool& again);
    // Turns `src` into `dst` now, from its scaled copy when it keeps its size.
    void TurnNow(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, double degrees, SDL_RendererFlip flip);
    // The region scaled to `w` x `h`, as SDL's scaling pass makes it, in `format`.
    SDL_Texture* MakeScaled(SDL_Texture* texture, const SDL_Rect& src, int w, int h, Uint32 format);
    // The same in ARGB8888, in a streaming texture: its pixels are read where it keeps them.
    SDL_Texture* MakeScaledToRead(SDL_Texture* texture, const SDL_Rect& src, int w, int h);
    // The format a region of `texture` is scaled in before it is read as ARGB8888.
    static Uint32 ScaledFormat(SDL_Texture* texture);
    // Turns the region, scaled to the size in `key` (whole pixels) into the scratch copy,
    // by our own hand; false when SDL should draw it.
    bool TurnFromScratch(SDL_Texture* texture, const SDL_Rect& src, const Key& key, const SDL_FRect& dst, double degrees,
                         SDL_RendererFlip flip, const SDL_Rect& clip);
    // The region scaled to `w` x `h` into scratchPixels_ (ARGB8888, `w` a row).
    bool ScaleIntoScratch(SDL_Texture* texture, const SDL_Rect& src, int w, int h);
    // Whether our own turn stands in for SDL's for a sprite drawn with this blend mode now,
    // and the frame's clip rectangle it then draws within.
    bool OwnTurnApplies(SDL_BlendMode blend, SDL_Rect& clip) const;
    // Turns `copy` (a whole scaled copy) onto the frame by our own hand, as SDL would draw
    // it with this tint; false when SDL should draw it.
    bool TurnOwn(SDL_Texture* copy, const SDL_FRect& dst, double degrees, SDL_RendererFlip flip, SDL_Color tint, const SDL_Rect& clip);
    // The frame's clip rectangle as SDL's software renderer sets it for a draw (inside the
    // frame); false when the renderer's scale or viewport moves its draws.
    bool FrameClip(SDL_Rect& clip) const;
    void MakeTurned(Turned& t, SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, double degrees,
                    SDL_RendererFlip flip, bool opaque);
    // A turn by whole half turns, maybe mirrored; false when it cannot be made.
    bool MakeHalfTurned(Turned& t, SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, double degrees, int halfTurns,
                        SDL_RendererFlip flip, bool opaque);
    void BlitTurned(Turned& t, int x, int y, SDL_Color color);
    void Tint(Turned& t, SDL_Color color);
    // A transparent texture to draw into, scaling as `like` does; nullptr when it cannot be made.
    SDL_Texture* MakeTarget(int w, int h, Uint32 format, SDL_Texture* like);
    // Draws `texture` into the current target with nothing blended or tinted.
    void CopyUntinted(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, double degrees, SDL_RendererFlip flip);
    static void Free(Turned& t);
    // A target a region is scaled into when its size is drawn only once (one for each
    // format scaled in), grown to the largest size asked for; freed when unused a while.
    struct Scratch {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        std::int64_t last = 0;
    };
    void FreeScratch(Scratch& s);
    // Blends `pixels` (w x h in `format`, `pitch` pixels a row; nullptr: none) tinted onto
    // the frame at `at` when our blend may stand in for SDL's; false when SDL should draw it.
    bool BlendOwn(const Uint32* pixels, int pitch, Uint32 format, int w, int h, SDL_Point at, SDL_Color tint, SDL_BlendMode blend);
    // An upright copy of the region scaled to `w` x `h`, as SDL's scaling pass makes it, in
    // `format`, streaming so our blend reads its pixels where it keeps them.
    SDL_Texture* MakeUpright(SDL_Texture* texture, const SDL_Rect& src, int w, int h, Uint32 format);
    // A streaming texture holding `scaled`'s pixels read back in `format` (`scaled` is let
    // go either way); nullptr when `scaled` is, or it cannot be made.
    SDL_Texture* ReadIntoStreaming(SDL_Texture* scaled, int w, int h, Uint32 format);
    // A turned copy's pixels (ARGB8888) where its streaming texture keeps them, for as
    // long as this lives: the software renderer hands out the texture's own surface, so
    // they are read without being kept a second time.
    struct LockedPixels {
        explicit LockedPixels(SDL_Texture* copy);
        ~LockedPixels();
        LockedPixels(const LockedPixels&) = delete;
        LockedPixels& operator=(const LockedPixels&) = delete;
        SDL_Texture* texture;
        const Uint32* data = nullptr;  // nullptr when it cannot be read
        int pitch = 0;                 // pixels a row
    };
    // Whether our tinted blend stands in for SDL's for a copy drawn with this tint and blend mode.
    bool OwnBlendApplies(SDL_Color tint, SDL_BlendMode blend) const;
    // Whether our tinted or untinted blend stands in for SDL's for pixels in `format`.
    bool OwnApplies(SDL_Color tint, SDL_BlendMode blend, Uint32 format) const;
    std::vector<Uint32> ReadTarget(int w, int h);
    // A copy's pixels in `format`, read back from it.
    std::vector<Uint32> ReadCopy(SDL_Texture* copy, int w, int h, Uint32 format);

    SDL_Renderer* renderer_;
    // Scaled copies are keyed with no turn, no flip, and w and h whole: those drawn upright
    // are in the sprite's own format, as SDL's scaling blit makes them, those for turning
    // in the one SDL's turning works in.
    std::unordered_map<Key, Scaled, KeyHash> upright_;
    std::unordered_map<Key, Scaled, KeyHash> forTurning_;
    std::unordered_map<Key, Turned, KeyHash> turned_;
    std::int64_t frame_ = 1;
    SDL_Surface* frameSurface_ = nullptr;
    Uint32 probedFormat_ = SDL_PIXELFORMAT_UNKNOWN;
    bool ownBlend_ = false;  // our tinted blend matches SDL's on probedFormat_
    bool ownFrame_ = false;  // our fills and untinted blends match SDL's on probedFormat_
    bool ownScaled_ = false;  // our scaling of filtered copies matches SDL's on probedFormat_
    ScaledBlend scaledBlend_;
    bool ownTurn_ = false;   // our turning matches SDL's on probedFormat_
    TurnedBlit turner_;
    std::array<Scratch, 2> scratch_{};  // ARGB8888, the sprites' ABGR8888
    std::vector<Uint32> scratchPixels_;  // the region last scaled into scratch_, read out
    Key scratchKey_{};
    std::int64_t scratchFrame_ = 0;  // the frame it was scaled in; 0: none
};

}  // namespace pt
