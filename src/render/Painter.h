#pragma once
// The few drawing calls the renderer is made of, on an SDL renderer: textured quads with
// per-corner colours, fans of triangles, plain rectangles. Positions are output pixels.
#include <array>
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

class Painter {
public:
    // `software`: the renderer draws on the CPU, where filtered scaling is costly.
    // `copies`: where scaled and turned sprites are kept between frames (nullptr: drawn
    // afresh each time).
    Painter(SDL_Renderer* renderer, bool software, CopyCache* copies = nullptr);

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

    SDL_Renderer* renderer_;
    bool software_;
    CopyCache* copies_;
    int outputWidth_ = 0, outputHeight_ = 0;
};

}  // namespace pt
