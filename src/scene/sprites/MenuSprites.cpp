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

SpriteRecipe BottomBar() {
    SpriteRecipe r{.name = "ui_bottom_bar", .width = 256, .height = 128, .slice = {60, 60, 50, 60}};
    r.shapes = {
        RoundedRect({0, 0}, {256, 124}, 52, LinearGradient({0, 124}, {0, 0}, Rgb(0x27306E), Rgb(0x12173F)))
            .Outline(5, Rgb(0x5361C4)),
        RoundedRect({24, 92}, {232, 112}, 10, WithAlpha(kWhite, 0.08f)),
    };
    return r;
}

}  // namespace

void AddMenuSprites(SpriteLibrary& library) {
    library.Add(Card());
    library.Add(BottomBar());
}

}  // namespace pt
