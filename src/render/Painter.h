#pragma once
// The few drawing calls the renderer is made of, on an SDL renderer: textured quads with
// per-corner colours, fans of triangles, plain rectangles. Positions are output pixels.
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "platform/Math.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace pt {

class CopyCache;

// A texture and the pixel rectangle of it to draw.
struct TextureRegion {
    SDL_Texture* texture = nullptr;
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    int textureWidth = 1, textureHeight = 1;
    bool opaque = false;  // every pixel of the region is fully opaque
};

// The part uv0..uv1 (0..1 across, y down) of a region.
TextureRegion SubRegion(const TextureRegion& region, Vec2 uv0, Vec2 uv1);

struct PaintVertex {
    Vec2 position{0.0f};  // output pixels
    Vec2 uv{0.0f};        // 0..1 across the region
    Color color = kWhite;
};

// What a frame would draw, summed up: two frames that make the same calls on the same
// textures, with the same clipping, hash the same, so an unchanged frame can be skipped.
class FrameFingerprint {
public:
    template <class T>
    void Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        AddBytes(&value, sizeof value);
    }
    // Field by field: the padding after `opaque` holds anything.
    void Add(const TextureRegion& r) {
        Add(r.texture), Add(r.x), Add(r.y), Add(r.width), Add(r.height), Add(r.textureWidth), Add(r.textureHeight), Add(r.opaque);
    }
    void AddBytes(const void* data, std::size_t size);
    std::uint64_t value() const { return hash_; }
    // Forgets everything added so far.
    void Restart() { hash_ = kBasis; }

private:
    static constexpr std::uint64_t kBasis = 0xcbf29ce484222325ull;  // FNV-1a's offset basis
    std::uint64_t hash_ = kBasis;
};

class Painter {
public:
    // `software`: the renderer draws on the CPU, where filtered scaling is costly.
    // `copies`: where scaled and turned sprites are kept between frames (nullptr: drawn
    // afresh each time). `fingerprint`: every call is added to it, and nothing is drawn
    // unless `drawToo`.
    Painter(SDL_Renderer* renderer, bool software, CopyCache* copies = nullptr, FrameFingerprint* fingerprint = nullptr,
            bool drawToo = false);

    SDL_Renderer* sdl() const { return renderer_; }

    // Corners in order: top-left, top-right, bottom-right, bottom-left of the region.
    void Quad(const TextureRegion& region, const std::array<Vec2, 4>& corners, const std::array<Color, 4>& colors);
    void Quad(const TextureRegion& region, const std::array<Vec2, 4>& corners, Color color) {
        Quad(region, corners, {color, color, color, color});
    }
    // A region into an axis-aligned output rectangle (the fast path of every renderer).
    void Blit(const TextureRegion& region, Vec2 topLeft, Vec2 bottomRight, Color color);
    // A region into a turned rectangle: its centre, size and turn (degrees clockwise on
    // screen), mirrored left to right if asked.
    void BlitTurned(const TextureRegion& region, Vec2 center, Vec2 size, float degrees, bool mirrored, Color color);
    // Many quads in one call: four vertices each, in the corner order of Quad.
    void Quads(const TextureRegion& region, const std::vector<PaintVertex>& corners);
    // Triangles fanned around the first vertex; a null region texture fills with colour only.
    void Fan(const TextureRegion& region, const std::vector<PaintVertex>& vertices);
    void FillRect(Vec2 topLeft, Vec2 bottomRight, Color color);
    // Everything drawn so far lies under a modal panel's dim: out of reach, and what
    // changes there alone is not worth a frame. A fingerprint keeps only what is drawn
    // from here on; drawing goes on as before.
    void Covered();

    // The output rectangle drawing is kept within, in whole pixels (right and bottom
    // excluded); with no clip set, the whole output.
    struct PixelBox {
        int left = 0, top = 0, right = 0, bottom = 0;
        bool operator==(const PixelBox&) const = default;
    };
    PixelBox Clip() const;
    void SetClip(const PixelBox& box);

private:
    // Quads first..last (four corners each) as triangles.
    void Geometry(const TextureRegion& region, const std::vector<PaintVertex>& corners, std::size_t first, std::size_t last);
    void QuadsFromCopies(const TextureRegion& region, const std::vector<PaintVertex>& corners);
    bool ClipIsOutput(const SDL_Rect& clip) const;
    // Adds a call (and its vertices, if any) to the fingerprint, with the clipping it is
    // drawn under; true when there is one and nothing is to be drawn.
    template <class... Args>
    bool Fingerprinted(int call, const std::vector<PaintVertex>* vertices, const Args&... args);

    SDL_Renderer* renderer_;
    bool software_;
    CopyCache* copies_;
    FrameFingerprint* fingerprint_;
    bool drawToo_;
    int outputWidth_ = 0, outputHeight_ = 0;
};

}  // namespace pt
