/*
 * Builds the menu panel and a pair of button faces, resting and pressed, for each row of a colour
 * table. The row supplies both the paints and the colour word in the sprite's name, so a new row
 * yields two more sprites without other changes here. Both states share one box and one set of
 * slices, so swapping them moves the face and not the button's bounds.
 */
#include <string>

#include "platform/SpriteLibrary.h"
#include "scene/sprites/SceneSprites.h"

namespace pt {

namespace {
// A button face: a lit body sitting on a darker lip, so a press visibly pushes it down.
struct ButtonPalette {
    const char* colour;
    Color light, base, lip, outline;
};

constexpr ButtonPalette kButtons[] = {
    {"green", Rgb(0x8CF27E), Rgb(0x36C25A), Rgb(0x1E8A3E), Rgb(0x0F4D24)},
    {"blue", Rgb(0x7CCBFF), Rgb(0x2F86F5), Rgb(0x1B55B5), Rgb(0x0D2D6E)},
    {"orange", Rgb(0xFFD36A), Rgb(0xFF961F), Rgb(0xC9600A), Rgb(0x6E3204)},
    {"red", Rgb(0xFF9196), Rgb(0xF5424F), Rgb(0xB31D33), Rgb(0x600E1C)},
    // The face of a button that cannot be pressed now.
    {"grey", Rgb(0xC8CCDA), Rgb(0x8A90A8), Rgb(0x5E6480), Rgb(0x2E3248)},
};

constexpr int kButtonWidth = 256;
constexpr int kButtonHeight = 128;
constexpr float kLipHeight = 12.0f;  // how far a press pushes the face down
constexpr float kCorner = 40.0f;

SpriteRecipe Button(const ButtonPalette& p, bool pressed) {
    constexpr float w = kButtonWidth, h = kButtonHeight;
    // At rest the face runs from y = 16 to 124; pressed, from 8.8 to 116.8. Its height stays 108
    // while it drops 7.2, and the visible lip shrinks from 12 to 4.8.
    const float top = pressed ? h - 4 - kLipHeight * 0.6f : h - 4;  // the face's top edge
    const float bottom = pressed ? 4 + kLipHeight * 0.4f : 4 + kLipHeight;
    const Color light = pressed ? Mix(p.light, p.base, 0.35f) : p.light;
    std::string name = std::string("ui_button_") + p.colour + (pressed ? "_pressed" : "");
    SpriteRecipe r{.name = std::move(name), .width = kButtonWidth, .height = kButtonHeight, .slice = {48, 48, 52, 52}};
    // The lip fills the whole silhouette first and the face covers all but its bottom strip; the
    // outline comes last to frame both.
    r.shapes = {
        RoundedRect({4, 4}, {w - 4, top}, kCorner, p.lip),
        RoundedRect({4, bottom}, {w - 4, top}, kCorner, LinearGradient({0, top}, {0, bottom}, light, p.base)),
        RoundedRect({18, top - 40}, {w - 18, top - 10}, 15, WithAlpha(kWhite, pressed ? 0.14f : 0.28f)),
        RoundedRect({4, 4}, {w - 4, top}, kCorner, kWhite).StrokeOnly(5, p.outline),
    };
    return r;
}

SpriteRecipe Panel() {
    // The blurred shadow starts 10 pixels below the panel's bottom edge, so it shows beneath it.
    SpriteRecipe r{.name = "ui_panel", .width = 192, .height = 192, .slice = {56, 56, 60, 56}};
    r.shapes = {
        RoundedRect({6, 2}, {186, 180}, 44, Rgb(0x050716, 0.45f)).Blurred(6),
        RoundedRect({6, 12}, {186, 186}, 40, LinearGradient({0, 186}, {0, 12}, Rgb(0x2D3778), Rgb(0x181E4E)))
            .Outline(5, Rgb(0x5361C4)),
        RoundedRect({18, 150}, {174, 176}, 13, WithAlpha(kWhite, 0.08f)),
    };
    return r;
}
}  // namespace

void AddPanelSprites(SpriteLibrary& library) {
    library.Add(Panel());
    for (const ButtonPalette& p : kButtons) {
        library.Add(Button(p, false));
        library.Add(Button(p, true));
    }
}

}  // namespace pt
