#include <cstdint>
#include <string>

#include "platform/SpriteLibrary.h"
#include "scene/sprites/SceneSprites.h"

namespace pt {

namespace {
constexpr int kSkyWidth = 540;
constexpr int kSkyHeight = 960;
// The sky is drawn a little larger than the view, so camera shakes never show its edge.
constexpr Vec2 kSkyWorldSize{6.1875f, 11.0f};

struct SkyPalette {
    const char* name;
    Color top, middle, bottom;  // the gradient from the top of the screen down
    Color nebulaA, nebulaB;     // two soft clouds of colour
    Color horizon;              // the glow above the planet
    std::uint32_t seed;         // where its stars are
};

constexpr SkyPalette kSkies[] = {
    {"sky_0", Rgb(0x070A22), Rgb(0x1B1550), Rgb(0x43206E), Rgb(0x6A3BD6, 0.30f), Rgb(0x2F6BFF, 0.22f), Rgb(0xFF6FD8, 0.35f), 11u},
    {"sky_1", Rgb(0x041428), Rgb(0x0B3158), Rgb(0x155E86), Rgb(0x2FD1FF, 0.22f), Rgb(0x5A4CFF, 0.25f), Rgb(0x5CFFD8, 0.30f), 23u},
    {"sky_2", Rgb(0x12061F), Rgb(0x3A0F45), Rgb(0x7A1F4F), Rgb(0xFF5A8A, 0.24f), Rgb(0x8A4BFF, 0.26f), Rgb(0xFFB44A, 0.35f), 37u},
};

constexpr Color kStarColors[] = {Rgb(0xFFFFFF), Rgb(0xCFE4FF), Rgb(0xFFF1C2), Rgb(0xFFD6F5)};

// A small fixed sequence, so every run draws the same sky.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ & 0xFFFFFFu) / static_cast<float>(0x1000000);
    }
    float Between(float lo, float hi) { return lo + (hi - lo) * Next(); }

private:
    std::uint32_t state_;
};

// A four-pointed sparkle with a soft halo.
void AddSparkle(std::vector<Shape>& shapes, Vec2 at, float size, Color color) {
    shapes.push_back(Circle(at, size * 1.6f, RadialGradient(at, size * 1.6f, WithAlpha(color, 0.35f), WithAlpha(color, 0.0f))));
    shapes.push_back(Star(at, size, size * 0.22f, 4, color));
    shapes.push_back(Circle(at, size * 0.22f, kWhite));
}

SpriteRecipe Sky(const SkyPalette& p) {
    constexpr float w = kSkyWidth, h = kSkyHeight;
    SpriteRecipe r{.name = p.name, .width = kSkyWidth, .height = kSkyHeight, .worldSize = kSkyWorldSize};
    r.shapes.push_back(RoundedRect({0, 0}, {w, h}, 0,
                                   LinearGradient({0, h}, {0, 0}, {{0.0f, p.top}, {0.55f, p.middle}, {1.0f, p.bottom}})));
    Scatter s(p.seed);
    // Clouds of colour first, then the stars over them.
    const Color clear = WithAlpha(p.nebulaA, 0.0f);
    for (int i = 0; i < 3; ++i) {
        const Vec2 at(s.Between(0.1f, 0.9f) * w, s.Between(0.35f, 0.95f) * h);
        const Color c = i % 2 == 0 ? p.nebulaA : p.nebulaB;
        const float radius = s.Between(150.0f, 260.0f);
        r.shapes.push_back(Circle(at, radius, RadialGradient(at, radius, c, clear)).Scaled({1.4f, 1.0f}).Rotated(s.Between(-30, 30)));
    }
    const Vec2 horizon(w * 0.5f, h * 0.12f);
    r.shapes.push_back(
        Circle(horizon, w * 0.95f, RadialGradient(horizon, w * 0.95f, p.horizon, WithAlpha(p.horizon, 0.0f))).Scaled({1.0f, 0.45f}));
    for (int i = 0; i < 110; ++i) {
        const Vec2 at(s.Next() * w, s.Next() * h);
        const float size = s.Next() < 0.85f ? s.Between(0.7f, 1.4f) : s.Between(1.6f, 2.4f);
        const Color c = kStarColors[static_cast<std::size_t>(s.Next() * 3.99f)];
        r.shapes.push_back(Circle(at, size, WithAlpha(c, s.Between(0.45f, 1.0f))));
    }
    for (int i = 0; i < 7; ++i) AddSparkle(r.shapes, {s.Between(0.05f, 0.95f) * w, s.Between(0.3f, 0.97f) * h}, s.Between(6, 11), kWhite);
    return r;
}

SpriteRecipe Twinkle() {
    SpriteRecipe r{.name = "fx_twinkle", .width = 64, .height = 64, .worldSize = {0.35f, 0.35f}};
    AddSparkle(r.shapes, {32, 32}, 19.0f, Rgb(0xFFF6C8));
    return r;
}
}  // namespace

void AddSkySprites(SpriteLibrary& library) {
    for (const SkyPalette& p : kSkies) library.Add(Sky(p));
    library.Add(Twinkle());
}

}  // namespace pt
