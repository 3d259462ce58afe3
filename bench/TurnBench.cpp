// Turning one spinning piece of a shield ring onto a software frame: SDL's software
// renderer (a fresh surface of the turned bounds, sampled whole, then blended) against our
// own turned draw, which gives the same bytes. The piece is an arc with soft edges in a
// clear box, about the size the 540 x 960 battle draws the ring's pieces; each iteration
// turns it a little further, filtered, plain or tinted.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <SDL.h>

#include "render/TurnedBlit.h"

namespace {

using namespace pt;

constexpr int kFrameW = 540, kFrameH = 960;
constexpr int kPieceW = 190, kPieceH = 76;
constexpr double kStepDegrees = 3.7;

std::vector<Uint32> ArcPiece() {
    std::vector<Uint32> pixels(static_cast<std::size_t>(kPieceW * kPieceH));
    // A band between two circles about a centre far below the piece, faded at its edges.
    const double cx = kPieceW / 2.0, cy = kPieceH * 2.6, inner = kPieceH * 1.75, outer = kPieceH * 2.55;
    for (int y = 0; y < kPieceH; ++y)
        for (int x = 0; x < kPieceW; ++x) {
            const double r = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            const double edge = std::min({r - inner, outer - r, x + 0.5, kPieceW - x - 0.5}) / 2.0;
            const double alpha = std::clamp(edge, 0.0, 1.0);
            const auto a = static_cast<Uint32>(std::lround(alpha * 255.0));
            const auto g = static_cast<Uint32>(120 + y);
            pixels[static_cast<std::size_t>(y * kPieceW + x)] = a << 24 | 0x40u << 16 | g << 8 | 0xE0u;
        }
    return pixels;
}

void BM_TurnShieldPiece(benchmark::State& state) {
    const bool ours = state.range(0) != 0;
    const bool tinted = state.range(1) != 0;
    const SDL_Color tint = tinted ? SDL_Color{255, 200, 120, 230} : SDL_Color{255, 255, 255, 255};
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, kFrameW, kFrameH, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frame);
    const std::vector<Uint32> piece = ArcPiece();
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPieceW, kPieceH);
    SDL_UpdateTexture(texture, nullptr, piece.data(), kPieceW * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_FillRect(frame, nullptr, 0x203040);
    TurnedBlit turner;
    const SDL_FRect dst{kFrameW / 2.0f - kPieceW / 2.0f + 0.3f, kFrameH / 2.0f - kPieceH / 2.0f + 0.6f, kPieceW + 0.4f, kPieceH + 0.2f};
    const SDL_Rect clip{0, 0, kFrameW, kFrameH};
    double degrees = 1.0;
    for (auto _ : state) {
        degrees += kStepDegrees;
        if (ours) {
            turner.Draw({piece.data(), kPieceW, kPieceW, kPieceH}, {dst, degrees, SDL_FLIP_NONE, true, tint}, frame, clip);
        } else {
            SDL_RenderCopyExF(renderer, texture, nullptr, &dst, degrees, nullptr, SDL_FLIP_NONE);
            SDL_RenderFlush(renderer);
        }
        benchmark::DoNotOptimize(frame->pixels);
    }
    state.SetLabel(ours ? "ours" : "SDL");
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(frame);
}
BENCHMARK(BM_TurnShieldPiece)->ArgNames({"ours", "tinted"})->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);

}  // namespace
