#include "platform/SpriteLibrary.h"
#include "scene/sprites/SceneSprites.h"

namespace pt {

namespace {
SpriteRecipe Card() {
    SpriteRecipe r{.name = "ui_card", .width = 160, .height = 160, .slice = {40, 40, 40, 40}};
    r.shapes = {
        RoundedRect({6, 6}, {154, 154}, 30, LinearGradient({0, 154}, {0, 6}, Rgb(0x3F4DA8), Rgb(0x232C6E)))
            .Outline(6, Rgb(0x7CFF9B)),
        RoundedRect({20, 118}, {140, 140}, 10, WithAlpha(kWhite, 0.10f)),
    };
    return r;
}

// The card a weapon's picture sits on in the shop: drawn whole at its size in the cells
// (one copy, not nine slices, as the list redraws every frame).
SpriteRecipe WeaponCard() {
    SpriteRecipe r{.name = "ui_weapon_card", .width = 200, .height = 160};
    r.shapes = {
        RoundedRect({6, 6}, {194, 154}, 28, LinearGradient({0, 154}, {0, 6}, Rgb(0x3F4DA8), Rgb(0x232C6E)))
            .Outline(6, Rgb(0x7CFF9B)),
        RoundedRect({20, 118}, {180, 140}, 10, WithAlpha(kWhite, 0.10f)),
    };
    return r;
}

// The border round the equipped weapon's picture: a gold frame, empty inside.
SpriteRecipe SelectionFrame() {
    SpriteRecipe r{.name = "ui_select_frame", .width = 160, .height = 160, .slice = {44, 44, 44, 44}};
    r.shapes = {
        RoundedRect({6, 6}, {154, 154}, 30, Rgb(0xFFD54A)).StrokeOnly(10, Rgb(0xFFD54A)),
        RoundedRect({14, 14}, {146, 146}, 24, Rgb(0xFFF3A0)).StrokeOnly(3, WithAlpha(Rgb(0xFFF3A0), 0.8f)),
    };
    return r;
}

SpriteRecipe BottomBar() {
    SpriteRecipe r{.name = "ui_bottom_bar", .width = 256, .height = 128, .slice = {60, 60, 50, 60}};
    r.shapes = {
        RoundedRect({0, 0}, {256, 124}, 52, LinearGradient({0, 124}, {0, 0}, Rgb(0x27306E), Rgb(0x12173F)))
            .Outline(5, Rgb(0x5361C4)),
        RoundedRect({24, 92}, {232, 112}, 10, WithAlpha(kWhite, 0.08f)),
    };
    return r;
}

// The Zeplo car's two rewards, on its offer panel and the countdown pill: a stack of
// doubled coins, and an ad crossed out.
SpriteRecipe ZeploDoubleCoin() {
    SpriteRecipe r{.name = "zeplo_double_coin", .width = 128, .height = 128};
    const Color gold = Rgb(0xFFD54A), rim = Rgb(0xB87400), outline = Rgb(0x3A2A0E);
    r.shapes = {
        Circle({50, 56}, 34, gold).Outline(5, outline),
        Circle({50, 56}, 24, rim).StrokeOnly(4, rim),
        Circle({80, 76}, 34, gold).Outline(5, outline),
        Circle({80, 76}, 24, rim).StrokeOnly(4, rim),
        Circle({70, 88}, 8, WithAlpha(kWhite, 0.7f)),
        RoundedRect({70, 6}, {124, 40}, 12, Rgb(0xFF5A6E)).Outline(4, outline),
        Polygon({{82, 14}, {88, 14}, {97, 23}, {106, 14}, {112, 14}, {100, 23}, {112, 32}, {106, 32}, {97, 25}, {88, 32}, {82, 32},
                 {94, 23}},
                kWhite),
    };
    return r;
}

SpriteRecipe ZeploNoAds() {
    SpriteRecipe r{.name = "zeplo_no_ads", .width = 128, .height = 128};
    const Color outline = Rgb(0x1B1F3A), red = Rgb(0xF5424F);
    r.shapes = {
        RoundedRect({18, 30}, {110, 98}, 14, LinearGradient({0, 98}, {0, 30}, Rgb(0x7CCBFF), Rgb(0x2F86F5))).Outline(5, outline),
        RoundedRect({32, 52}, {72, 78}, 6, kWhite),
        RoundedRect({80, 52}, {96, 78}, 6, WithAlpha(kWhite, 0.7f)),
        Ring({64, 64}, 48, 58, red).Outline(3, outline),
        Capsule({30, 98}, {98, 30}, 10, red),
    };
    return r;
}
}  // namespace

void AddMenuSprites(SpriteLibrary& library) {
    library.Add(Card());
    library.Add(WeaponCard());
    library.Add(SelectionFrame());
    library.Add(BottomBar());
    library.Add(ZeploDoubleCoin());
    library.Add(ZeploNoAds());
}

}  // namespace pt
