// The bottom menu's three boosts (attack speed, move speed, more coins), each as a tile
// in three looks: waiting, selected (lit, with a bright rim) and maxed (gold).
#include <string>

#include "platform/SpriteLibrary.h"
#include "scene/sprites/SceneSprites.h"
#include "scene/sprites/SpriteParts.h"

namespace pt {

namespace {
using namespace art;

enum class Look { Waiting, Selected, Maxed };

// The suffix ends the sprite's name, while iconAlpha multiplies the opacity of the icon's parts
// and leaves the face and rim alone.
struct TileLook {
    const char* suffix;
    Tones face;
    Color rim;
    float iconAlpha;
};

// Keep the gold look third: Tile picks out index 2 for its sparkle.
constexpr TileLook kLooks[] = {
    {"", {Rgb(0x3A447E), Rgb(0x2D3778), Rgb(0x1B2150)}, Rgb(0x5361C4), 0.7f},
    {"_selected", {Rgb(0x7CCBFF), Rgb(0x2F86F5), Rgb(0x1B55B5)}, Rgb(0xFFFFFF), 1.0f},
    {"_maxed", {Rgb(0xFFF0A0), Rgb(0xFFC21F), Rgb(0xD98200)}, Rgb(0xFFF8D0), 1.0f},
};

// A sword with speed lines behind it.
Shapes AttackIcon() {
    Shapes s;
    // Pushed first so the sword covers them; each line rises 28 across and 28 up, the lowest from
    // (18, 32) to (46, 60).
    for (float y : {40.0f, 56.0f, 72.0f}) s.push_back(Capsule({18, y - 8}, {46, y + 20}, 6, WithAlpha(kWhite, 0.7f)));
    s.push_back(Inked(Polygon({{56, 50}, {68, 38}, {104, 86}, {106, 104}, {90, 98}}, SteelPaint({60, 100}, {100, 40}))));
    s.push_back(Inked(Capsule({44, 62}, {72, 30}, 10, kGold), 4));
    s.push_back(Inked(Capsule({50, 40}, {36, 24}, 10, kGrip), 4));
    return s;
}

// A winged boot.
Shapes MoveIcon() {
    Shapes s;
    s.push_back(Inked(Polygon({{26, 74}, {18, 96}, {40, 100}, {58, 88}, {50, 74}}, kWhite), 4));
    s.push_back(Inked(Polygon({{44, 104}, {46, 60}, {64, 40}, {102, 36}, {106, 24}, {44, 24}, {66, 106}}, Shade({0, 104}, {0, 24}, Rgb(0xFF9196), kRedDark))));
    // The sole comes after the boot, so it hides the boot's lower edge at y 24.
    s.push_back(Inked(RoundedRect({40, 18}, {108, 30}, 6, kWhite), 4));
    s.push_back(Capsule({56, 92}, {62, 60}, 4, WithAlpha(kWhite, 0.5f)));
    return s;
}

// A stack of coins with a plus.
Shapes CoinIcon() {
    Shapes s;
    // Built bottom up at y 30, 46 and 62: coins 26 tall at steps of 16 overlap by 10, each new one
    // covering the top of the last.
    for (int i = 0; i < 3; ++i) {
        const float y = 30.0f + 16.0f * static_cast<float>(i);
        s.push_back(Inked(Ellipse({56, y}, {34, 13}, Shade({0, y + 13}, {0, y - 13}, kGoldLight, kGoldDark)), 4));
    }
    s.push_back(Ellipse({56, 64}, {22, 7}, WithAlpha(kGoldDark, 0.5f)));
    s.push_back(Inked(Circle({96, 88}, 18, Rgb(0x36C25A)), 4));
    s.push_back(Capsule({86, 88}, {106, 88}, 6, kWhite));
    s.push_back(Capsule({96, 78}, {96, 98}, 6, kWhite));
    return s;
}

// Layers run from back to front: face, rim, gloss strip, icon, then sparkle. The name joins boost
// and suffix, as in "ui_boost_atk_selected".
SpriteRecipe Tile(const char* boost, const TileLook& look, Shapes icon) {
    SpriteRecipe r{.name = std::string("ui_boost_") + boost + look.suffix, .width = 128, .height = 128, .worldSize = {0.6f, 0.6f}};
    Shapes& s = r.shapes;
    const Tones& t = look.face;
    s.push_back(Inked(RoundedRect({6, 6}, {122, 122}, 26, Shade({0, 122}, {0, 6}, t.light, t.dark))));
    s.push_back(RoundedRect({12, 12}, {116, 116}, 21, kWhite).StrokeOnly(4, WithAlpha(look.rim, 0.8f)));
    s.push_back(RoundedRect({20, 96}, {108, 112}, 8, WithAlpha(kWhite, 0.18f)));
    // Multiplying keeps differences in opacity between parts: at 0.7 a part of opacity 1 becomes
    // 0.7, one of 0.5 becomes 0.35.
    for (Shape& part : icon) s.push_back(part.Alpha(part.opacity * look.iconAlpha));
    // This compares pointers, not text, so look has to come from kLooks itself.
    if (look.suffix == kLooks[2].suffix) AddSparkle(s, {100, 104}, 12, kWhite);
    return r;
}
}  // namespace

// Adds nine sprites, three boosts in each of three looks; icons are rebuilt for every tile.
void AddBoostSprites(SpriteLibrary& library) {
    for (const TileLook& look : kLooks) {
        library.Add(Tile("atk", look, AttackIcon()));
        library.Add(Tile("move", look, MoveIcon()));
        library.Add(Tile("coin", look, CoinIcon()));
    }
}

}  // namespace pt
