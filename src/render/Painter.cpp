#include "render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace pt {

namespace {
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

SDL_FPoint TexCoord(const TextureRegion& r, Vec2 uv) {
    return {(r.x + uv.x * r.width) / static_cast<float>(r.textureWidth), (r.y + uv.y * r.height) / static_cast<float>(r.textureHeight)};
}
// Blits tint through the texture's modulation; geometry carries its colour per vertex.
void ResetModulation(SDL_Texture* texture) {
    if (texture == nullptr) return;
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}
}  // namespace

void Painter::Quad(const TextureRegion& region, const std::array<Vec2, 4>& corners, const std::array<Color, 4>& colors) {
    static constexpr std::array<Vec2, 4> kUv{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_Vertex v[4];
    for (std::size_t i = 0; i < 4; ++i)
        v[i] = {{corners[i].x, corners[i].y}, ToSdl(colors[i]), TexCoord(region, kUv[i])};
    ResetModulation(region.texture);
    SDL_RenderGeometry(renderer_, region.texture, v, 4, kIndices, 6);
}

TextureRegion SubRegion(const TextureRegion& region, Vec2 uv0, Vec2 uv1) {
    TextureRegion sub = region;
    sub.x = region.x + uv0.x * region.width;
    sub.y = region.y + uv0.y * region.height;
    sub.width = (uv1.x - uv0.x) * region.width;
    sub.height = (uv1.y - uv0.y) * region.height;
    return sub;
}

void Painter::Blit(const TextureRegion& region, Vec2 topLeft, Vec2 bottomRight, Color color) {
    if (bottomRight.x <= topLeft.x || bottomRight.y <= topLeft.y || region.texture == nullptr) return;
    const SDL_Color c = ToSdl(color);
    if (c.a == 0) return;
    const SDL_Rect src{static_cast<int>(std::lround(region.x)), static_cast<int>(std::lround(region.y)),
                       std::max(1, static_cast<int>(std::lround(region.width))),
                       std::max(1, static_cast<int>(std::lround(region.height)))};
    const SDL_FRect dst{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    SDL_SetTextureColorMod(region.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(region.texture, c.a);
    SDL_RenderCopyF(renderer_, region.texture, &src, &dst);
}

void Painter::Fan(const TextureRegion& region, const std::vector<PaintVertex>& vertices) {
    if (vertices.size() < 3) return;
    std::vector<SDL_Vertex> v;
    v.reserve(vertices.size());
    for (const PaintVertex& p : vertices) v.push_back({{p.position.x, p.position.y}, ToSdl(p.color), TexCoord(region, p.uv)});
    ResetModulation(region.texture);
    std::vector<int> indices;
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer_, region.texture, v.data(), static_cast<int>(v.size()), indices.data(), static_cast<int>(indices.size()));
}

void Painter::Quads(const TextureRegion& region, const std::vector<PaintVertex>& corners) {
    const std::size_t quads = corners.size() / 4;
    if (quads == 0) return;
    std::vector<SDL_Vertex> v;
    v.reserve(quads * 4);
    for (std::size_t i = 0; i < quads * 4; ++i)
        v.push_back({{corners[i].position.x, corners[i].position.y}, ToSdl(corners[i].color), TexCoord(region, corners[i].uv)});
    std::vector<int> indices;
    indices.reserve(quads * 6);
    for (int q = 0; q < static_cast<int>(quads); ++q) {
        const int b = q * 4;
        indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    ResetModulation(region.texture);
    SDL_RenderGeometry(renderer_, region.texture, v.data(), static_cast<int>(v.size()), indices.data(), static_cast<int>(indices.size()));
}

void Painter::FillRect(Vec2 topLeft, Vec2 bottomRight, Color color) {
    const SDL_Color c = ToSdl(color);
    if (c.a == 0) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect r{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    SDL_RenderFillRectF(renderer_, &r);
}

}  // namespace pt
