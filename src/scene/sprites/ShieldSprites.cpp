// The shields in front of the enemy: plates and ring pieces in yellow (the weaker) and
// blue, and six crack pictures laid over them as they wear down, from a first chip to
// shattered.
#include <cmath>
#include <utility>
#include <string>

#include "platform/SpriteLibrary.h"
#include "scene/sprites/SceneSprites.h"
#include "scene/sprites/SpriteParts.h"

namespace pt {

namespace {
using namespace art;

struct ShieldPalette {
    const char* colour;
    Tones tones;
    Color rim;
};

constexpr ShieldPalette kShields[] = {
    {"yellow", {Rgb(0xFFF6B0), Rgb(0xFFD23A), Rgb(0xD08A00)}, Rgb(0x8A5A00)},
    {"blue", {Rgb(0xC8F4FF), Rgb(0x4FB0FF), Rgb(0x1B55B5)}, Rgb(0x0D2D6E)},
};

constexpr int kPlateWidth = 192, kPlateHeight = 56;
// A ring piece: a sector of a ring round a centre below its box.
constexpr int kPieceWidth = 160, kPieceHeight = 64;
constexpr Vec2 kPieceCentre{80, -72};
constexpr float kPieceInner = 110.0f, kPieceOuter = 132.0f;
constexpr float kPieceFrom = 58.0f, kPieceTo = 122.0f;

SpriteRecipe Plate(const ShieldPalette& p) {
    SpriteRecipe r{.name = std::string("shield_plate_") + p.colour, .width = kPlateWidth, .height = kPlateHeight,
                   .worldSize = {1.6f, 1.6f * kPlateHeight / kPlateWidth}};
    const Tones& t = p.tones;
    r.shapes = {
        Inked(RoundedRect({4, 4}, {188, 52}, 14, Shade({0, 52}, {0, 4}, t.light, t.dark))),
        RoundedRect({12, 12}, {180, 44}, 9, WithAlpha(t.base, 0.8f)).StrokeOnly(3, WithAlpha(p.rim, 0.5f)),
        RoundedRect({18, 36}, {174, 44}, 4, WithAlpha(kWhite, 0.5f)),
    };
    for (float x : {20.0f, 172.0f}) r.shapes.push_back(Inked(Circle({x, 28}, 5, t.light), 3));
    return r;
}

SpriteRecipe RingPiece(const ShieldPalette& p) {
    SpriteRecipe r{.name = std::string("shield_ring_piece_") + p.colour, .width = kPieceWidth, .height = kPieceHeight,
                   .worldSize = {1.33f, 1.33f * kPieceHeight / kPieceWidth}};
    const Tones& t = p.tones;
    const float mid = (kPieceInner + kPieceOuter) * 0.5f;
    r.shapes = {
        Inked(Arc(kPieceCentre, kPieceInner, kPieceOuter, kPieceFrom, kPieceTo,
                  RadialGradient(kPieceCentre, kPieceOuter, {{kPieceInner / kPieceOuter, t.dark}, {1.0f, t.light}}))),
        Arc(kPieceCentre, mid - 2, mid + 2, kPieceFrom + 4, kPieceTo - 4, WithAlpha(p.rim, 0.35f)),
        Arc(kPieceCentre, kPieceOuter - 7, kPieceOuter - 4, kPieceFrom + 6, kPieceTo - 6, WithAlpha(kWhite, 0.6f)),
    };
    return r;
}

// A crack: dark lines from the impact outwards with a thin light edge beside each.
// Picture n has more and longer branches; the last ones have chips knocked out.
SpriteRecipe Crack(int picture) {
    SpriteRecipe r{.name = "shield_crack_" + std::to_string(picture), .width = 128, .height = 64,
                   .worldSize = {1.33f, 0.67f}};
    const Vec2 impact{58, 34};
    const int branches = 1 + picture;
    const float reach = 22.0f + 7.0f * static_cast<float>(picture);
    Shapes& s = r.shapes;
    s.push_back(Glow(impact, 10.0f + 2.0f * static_cast<float>(picture), kWhite, 0.55f));
    for (int i = 0; i < branches; ++i) {
        const float a = glm::radians(17.0f + 360.0f * static_cast<float>(i) / static_cast<float>(branches) + 11.0f * static_cast<float>(i % 3));
        const Vec2 dir(std::cos(a), std::sin(a) * 0.55f);
        const Vec2 bend(-dir.y * 0.5f, dir.x * 0.5f);
        const Vec2 knee = impact + dir * reach * 0.5f + bend * 8.0f;
        const Vec2 tip = impact + dir * reach + bend * (i % 2 == 0 ? -6.0f : 6.0f);
        for (const auto& [from, to] : {std::pair{impact, knee}, std::pair{knee, tip}}) {
            s.push_back(Capsule(from, to, 4.0f, WithAlpha(kInk, 0.8f)));
            s.push_back(Capsule(from + Vec2(0, 2.2f), to + Vec2(0, 2.2f), 1.6f, WithAlpha(kWhite, 0.8f)));
        }
        if (picture >= 3) {  // a side branch off the knee
            const Vec2 twig = knee + Vec2(dir.y, -dir.x) * reach * 0.3f;
            s.push_back(Capsule(knee, twig, 3.0f, WithAlpha(kInk, 0.75f)));
        }
    }
    if (picture >= 5)
        for (Vec2 chip : {Vec2(26, 16), Vec2(98, 48), Vec2(92, 12)})
            s.push_back(Polygon({chip, chip + Vec2(10, 3), chip + Vec2(3, 9)}, WithAlpha(kInk, 0.7f)));
    return r;
}
}  // namespace

void AddShieldSprites(SpriteLibrary& library) {
    for (const ShieldPalette& p : kShields) library.Add(Plate(p));
    for (const ShieldPalette& p : kShields) library.Add(RingPiece(p));
    for (int picture = 1; picture <= 6; ++picture) library.Add(Crack(picture));
}

}  // namespace pt
