#include "render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "render/CopyCache.h"

namespace pt {

namespace {
// Scales at which an opaque region is drawn unfiltered on the CPU.
constexpr float kUnfilteredScaleMin = 0.8f;
constexpr float kUnfilteredScaleMax = 1.25f;

// By reference: GCC 12 at -O2 took a caller that only copies a colour out of an array into
// a by-value call (Quad's corner colours) for one that never reads the array, and dropped
// the stores that fill it when the caller sat in the same batch.
SDL_Color ToSdl(const Color& c) { return {ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), ColorByte(c.a)}; }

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

void FrameFingerprint::AddBytes(const void* data, std::size_t size) {
    // FNV-1a over eight bytes at a time, the high bits folded back in after each step.
    const auto* bytes = static_cast<const unsigned char*>(data);
    auto mix = [this](std::uint64_t word) {
        hash_ = (hash_ ^ word) * 0x100000001b3ull;
        hash_ ^= hash_ >> 32;
    };
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + i, 8);
        mix(word);
    }
    if (i < size) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + i, size - i);
        mix(word ^ (static_cast<std::uint64_t>(size - i) << 56));
    }
}

Painter::Painter(SDL_Renderer* renderer, bool software, CopyCache* copies, FrameFingerprint* fingerprint, bool drawToo)
    : renderer_(renderer), software_(software), copies_(copies), fingerprint_(fingerprint), drawToo_(drawToo) {
    SDL_GetRendererOutputSize(renderer_, &outputWidth_, &outputHeight_);
}

namespace {
// The calls, as the fingerprint tells them apart.
enum Call : int { kQuad, kBlit, kBlitTurned, kFan, kQuads, kFillRect };
}  // namespace

template <class... Args>
bool Painter::Fingerprinted(int call, const std::vector<PaintVertex>* vertices, const Args&... args) {
    if (fingerprint_ == nullptr) return false;
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer_, &clip);
    fingerprint_->Add(call);
    fingerprint_->Add(clip);
    (fingerprint_->Add(args), ...);
    if (vertices != nullptr) {
        fingerprint_->Add(vertices->size());
        fingerprint_->AddBytes(vertices->data(), vertices->size() * sizeof(PaintVertex));
    }
    return !drawToo_;
}

void Painter::Quad(const TextureRegion& region, const std::array<Vec2, 4>& corners, const std::array<Color, 4>& colors) {
    static constexpr std::array<Vec2, 4> kUv{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    if (Fingerprinted(kQuad, nullptr, region, corners, colors)) return;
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
    if (Fingerprinted(kBlit, nullptr, region, topLeft, bottomRight, color)) return;
    if (bottomRight.x <= topLeft.x || bottomRight.y <= topLeft.y || region.texture == nullptr) return;
    const SDL_Color c = ToSdl(color);
    if (c.a == 0) return;
    SDL_Rect src{static_cast<int>(std::lround(region.x)), static_cast<int>(std::lround(region.y)),
                 std::max(1, static_cast<int>(std::lround(region.width))), std::max(1, static_cast<int>(std::lround(region.height)))};
    SDL_FRect dst{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    // Only the whole texels that show: a software renderer scales all of the source it is
    // given, and big sprites (the planet) are mostly off screen.
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    if (!SDL_RectEmpty(&clip)) {
        auto cut = [](int& s0, int& sLength, float& d0, float& dLength, float c0, float c1) {
            const float perTexel = dLength / static_cast<float>(sLength);
            const int first = std::max(0, static_cast<int>(std::floor((c0 - d0) / perTexel)));
            const int last = std::min(sLength, static_cast<int>(std::ceil((c1 - d0) / perTexel)));
            if (last <= first) return false;
            s0 += first;
            sLength = last - first;
            d0 += static_cast<float>(first) * perTexel;
            dLength = static_cast<float>(sLength) * perTexel;
            return true;
        };
        if (!cut(src.x, src.w, dst.x, dst.w, static_cast<float>(clip.x), static_cast<float>(clip.x + clip.w)) ||
            !cut(src.y, src.h, dst.y, dst.h, static_cast<float>(clip.y), static_cast<float>(clip.y + clip.h)))
            return;
    }
    SDL_SetTextureColorMod(region.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(region.texture, c.a);
    // Opaque pixels need no blending, which is most of the cost of a full-screen sky; and
    // on the CPU an opaque backdrop scaled by little looks the same unfiltered, at a
    // fraction of the cost.
    const bool opaque = region.opaque && c.a == 255;
    const float scale = dst.w / static_cast<float>(src.w);
    const bool unfiltered = opaque && software_ && scale > kUnfilteredScaleMin && scale < kUnfilteredScaleMax;
    if (opaque) SDL_SetTextureBlendMode(region.texture, SDL_BLENDMODE_NONE);
    if (unfiltered) SDL_SetTextureScaleMode(region.texture, SDL_ScaleModeNearest);
    if (copies_ != nullptr) {
        copies_->DrawScaled(region.texture, src, dst, clip, ClipIsOutput(clip));
    } else {
        SDL_RenderCopyF(renderer_, region.texture, &src, &dst);
    }
    if (unfiltered) SDL_SetTextureScaleMode(region.texture, SDL_ScaleModeLinear);
    if (opaque) SDL_SetTextureBlendMode(region.texture, SDL_BLENDMODE_BLEND);
}

void Painter::BlitTurned(const TextureRegion& region, Vec2 center, Vec2 size, float degrees, bool mirrored, Color color) {
    if (Fingerprinted(kBlitTurned, nullptr, region, center, size, degrees, mirrored, color)) return;
    const SDL_Color c = ToSdl(color);
    if (c.a == 0 || region.texture == nullptr) return;
    const SDL_Rect src{static_cast<int>(std::lround(region.x)), static_cast<int>(std::lround(region.y)),
                       std::max(1, static_cast<int>(std::lround(region.width))), std::max(1, static_cast<int>(std::lround(region.height)))};
    const SDL_FRect dst{center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
    const SDL_RendererFlip flip = mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    SDL_SetTextureColorMod(region.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(region.texture, c.a);
    if (copies_ != nullptr)
        copies_->DrawTurned(region.texture, src, dst, static_cast<double>(degrees), flip, region.opaque);
    else
        SDL_RenderCopyExF(renderer_, region.texture, &src, &dst, static_cast<double>(degrees), nullptr, flip);
}

void Painter::Fan(const TextureRegion& region, const std::vector<PaintVertex>& vertices) {
    if (Fingerprinted(kFan, &vertices, region)) return;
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
    if (Fingerprinted(kQuads, &corners, region)) return;
    const std::size_t quads = corners.size() / 4;
    if (quads == 0) return;
    if (copies_ != nullptr && region.texture != nullptr) {
        QuadsFromCopies(region, corners);
        return;
    }
    Geometry(region, corners, 0, quads);
}

void Painter::Geometry(const TextureRegion& region, const std::vector<PaintVertex>& corners, std::size_t first, std::size_t last) {
    if (last <= first) return;
    // Quads carry their colours in their corners; a copy drawn between them left its tint
    // on the texture.
    ResetModulation(region.texture);
    std::vector<SDL_Vertex> v;
    v.reserve((last - first) * 4);
    for (std::size_t i = first * 4; i < last * 4; ++i)
        v.push_back({{corners[i].position.x, corners[i].position.y}, ToSdl(corners[i].color), TexCoord(region, corners[i].uv)});
    std::vector<int> indices;
    indices.reserve((last - first) * 6);
    for (int q = 0; q < static_cast<int>(last - first); ++q) {
        const int b = q * 4;
        indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    SDL_RenderGeometry(renderer_, region.texture, v.data(), static_cast<int>(v.size()), indices.data(), static_cast<int>(indices.size()));
}

void Painter::QuadsFromCopies(const TextureRegion& region, const std::vector<PaintVertex>& corners) {
    // SDL's software renderer draws an upright, evenly coloured quad as a tinted copy of
    // the region (scaled on every draw); here that copy goes through the kept copies, made
    // exactly as SDL makes them. Every other quad is left to SDL, in the same order.
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    const bool clipIsOutput = ClipIsOutput(clip);
    const auto texW = static_cast<float>(region.textureWidth), texH = static_cast<float>(region.textureHeight);
    const std::size_t quads = corners.size() / 4;
    std::size_t pending = 0;  // the first quad not drawn yet
    for (std::size_t q = 0; q < quads; ++q) {
        const PaintVertex* c = &corners[q * 4];
        const bool upright = c[0].position.y == c[1].position.y && c[0].position.x == c[3].position.x &&
                             c[1].position.x == c[2].position.x && c[3].position.y == c[2].position.y &&
                             c[0].position.x < c[1].position.x && c[0].position.y < c[3].position.y;
        const SDL_Color color = ToSdl(c[0].color);
        const bool even = upright && std::all_of(c + 1, c + 4, [&](const PaintVertex& p) {
            const SDL_Color k = ToSdl(p.color);
            return k.r == color.r && k.g == color.g && k.b == color.b && k.a == color.a;
        });
        const SDL_FPoint uv0 = TexCoord(region, c[0].uv), uv1 = TexCoord(region, c[2].uv);
        SDL_Rect src{static_cast<int>(uv0.x * texW), static_cast<int>(uv0.y * texH), 0, 0};
        src.w = static_cast<int>(uv1.x * texW - static_cast<float>(src.x));
        src.h = static_cast<int>(uv1.y * texH - static_cast<float>(src.y));
        if (!even || src.w <= 0 || src.h <= 0) continue;
        Geometry(region, corners, pending, q);
        pending = q + 1;
        SDL_SetTextureAlphaMod(region.texture, color.a);
        SDL_SetTextureColorMod(region.texture, color.r, color.g, color.b);
        const SDL_FRect dst{c[0].position.x, c[0].position.y, c[2].position.x - c[0].position.x, c[2].position.y - c[0].position.y};
        copies_->DrawScaled(region.texture, src, dst, clip, clipIsOutput);
    }
    Geometry(region, corners, pending, quads);
}

bool Painter::ClipIsOutput(const SDL_Rect& clip) const {
    return SDL_RectEmpty(&clip) || (clip.x <= 0 && clip.y <= 0 && clip.x + clip.w >= outputWidth_ && clip.y + clip.h >= outputHeight_);
}

void Painter::Covered() {
    if (fingerprint_ == nullptr) return;
    fingerprint_->Restart();
    fingerprint_->Add(outputWidth_);
    fingerprint_->Add(outputHeight_);
}

Painter::PixelBox Painter::Clip() const {
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    if (SDL_RectEmpty(&clip)) return {0, 0, outputWidth_, outputHeight_};
    return {clip.x, clip.y, clip.x + clip.w, clip.y + clip.h};
}

void Painter::SetClip(const PixelBox& box) {
    // An empty box clips everything away (SDL reads an empty rectangle as no clip).
    const SDL_Rect clip{box.left, box.top, std::max(1, box.right - box.left), std::max(1, box.bottom - box.top)};
    const SDL_Rect nothing{-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, box.right > box.left && box.bottom > box.top ? &clip : &nothing);
}

void Painter::FillRect(Vec2 topLeft, Vec2 bottomRight, Color color) {
    if (Fingerprinted(kFillRect, nullptr, topLeft, bottomRight, color)) return;
    const SDL_Color c = ToSdl(color);
    if (c.a == 0) return;
    const SDL_FRect r{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    if (copies_ != nullptr && copies_->Fill(r, c)) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &r);
}

}  // namespace pt
