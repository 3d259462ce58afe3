// The sky's moving decor: a satellite and a shooting star drifting by, and the menus'
// flying car and gift box.
#include "platform/SpriteLibrary.h"
#include "scene/sprites/SceneSprites.h"
#include "scene/sprites/SpriteParts.h"

namespace pt {

namespace {
using namespace art;

// Builds the recipes for four decor sprites and hands them to the sprite library. A builder fills
// in a name, a pixel canvas and a world size, then lists vector shapes in canvas pixels, with y
// growing upwards. The list runs from back to front, so reordering the shapes changes what hides
// what. AddDecorSprites is the one function here visible outside, and it makes every recipe afresh
// when called.
SpriteRecipe Satellite() {
    SpriteRecipe r{.name = "fx_satellite", .width = 128, .height = 96, .worldSize = {0.8f, 0.6f}};
    Shapes& s = r.shapes;
    // The panels span x 6 to 42 and 86 to 122, mirror images about the canvas centre at 64.
    for (float x0 : {6.0f, 86.0f}) {
        s.push_back(Inked(RoundedRect({x0, 34}, {x0 + 36, 62}, 3, Shade({0, 62}, {0, 34}, Rgb(0x7CCBFF), Rgb(0x1B55B5))), 4));
        // Starting at x0 + 12 and stopping before x0 + 36 gives two dividers, at x 18 and 30 on
        // the left panel, so none lands on the frame.
        for (float x = x0 + 12; x < x0 + 36; x += 12) s.push_back(Capsule({x, 36}, {x, 60}, 2, WithAlpha(kInk, 0.6f)).Atop());
    }
    s.push_back(Inked(Capsule({40, 48}, {88, 48}, 6, kSteelDark), 3));
    s.push_back(Inked(RoundedRect({48, 30}, {80, 66}, 6, GoldPaint({48, 66}, {80, 30}))));
    s.push_back(Inked(Arc({64, 78}, 10, 16, 200, 340, kSteel), 3));
    s.push_back(Inked(Capsule({64, 66}, {64, 76}, 4, kSteelDark), 3));
    s.push_back(Inked(Circle({64, 86}, 4, kRed), 2));
    return r;
}

SpriteRecipe ShootingStar() {
    // The pivot is at 0.9 * 128 = 115 pixels across and 16 up, practically on the star's head at
    // (114, 16), so the sprite is placed by its head and not by the middle of its tail.
    SpriteRecipe r{.name = "fx_shooting_star", .width = 128, .height = 32, .worldSize = {1.2f, 0.3f}, .pivot = {0.9f, 0.5f}};
    r.shapes = {
        Polygon({{114, 22}, {4, 16}, {114, 10}}, LinearGradient({114, 16}, {4, 16}, WithAlpha(Rgb(0xCFE4FF), 0.9f), WithAlpha(Rgb(0x7CF3FF), 0.0f))),
        Glow({114, 16}, 14, Rgb(0xCFE4FF), 0.8f),
        Star({114, 16}, 12, 3, 4, kWhite),
    };
    return r;
}

// A round little flying car with a bubble top, two fins and a jet.
SpriteRecipe FlyingCar() {
    SpriteRecipe r{.name = "zeplo_car", .width = 192, .height = 128, .worldSize = {1.5f, 1.0f}};
    Shapes& s = r.shapes;
    s.push_back(Glow({24, 50}, 26, Rgb(0x7CF3FF), 0.6f));
    s.push_back(Inked(Circle({96, 78}, 38, RadialGradient({84, 96}, 50, Rgb(0xE0FCFF, 0.55f), Rgb(0x7CCBFF, 0.35f)))));
    s.push_back(Arc({96, 78}, 28, 33, 100, 160, WithAlpha(kWhite, 0.7f)));
    s.push_back(Inked(Polygon({{28, 64}, {16, 94}, {46, 70}}, Rgb(0xFFD54A))));
    // The body comes after the bubble and the fin, so its upper edge at y 72 covers their lower
    // parts and they seem to grow out of it.
    s.push_back(Inked(RoundedRect({20, 28}, {172, 72}, 22, Shade({0, 72}, {0, 28}, Rgb(0xFF9AB0), Rgb(0xE83A7A)))));
    s.push_back(RoundedRect({20, 44}, {172, 50}, 0, WithAlpha(kWhite, 0.7f)).Atop());
    for (float x : {54.0f, 138.0f}) {
        s.push_back(Inked(Circle({x, 26}, 14, Rgb(0x3A3D5A))));
        s.push_back(Circle({x, 26}, 6, kSteel));
    }
    s.push_back(Inked(Circle({166, 58}, 7, Rgb(0xFFF4C0)), 3));
    s.push_back(Inked(RoundedRect({8, 40}, {24, 58}, 4, kSteelDark), 4));
    s.push_back(Capsule({40, 64}, {110, 64}, 4, WithAlpha(kWhite, 0.5f)));
    return r;
}

SpriteRecipe GiftBox() {
    SpriteRecipe r{.name = "gift_box", .width = 128, .height = 128, .worldSize = {0.8f, 0.8f}};
    constexpr Color ribbon = Rgb(0xFFD54A);
    // The ribbon follows both the box and the lid because it crosses them in one strip from y 8 to
    // 98. The bow's knot comes after its two loops to cover the place where they meet.
    r.shapes = {
        Inked(RoundedRect({18, 8}, {110, 78}, 8, Shade({0, 78}, {0, 8}, Rgb(0x9AE8FF), Rgb(0x2F86F5)))),
        Inked(RoundedRect({10, 74}, {118, 98}, 8, Shade({0, 98}, {0, 74}, Rgb(0xB8F0FF), Rgb(0x4FA8FF)))),
        RoundedRect({54, 8}, {74, 98}, 0, ribbon).Atop(),
        Inked(Ellipse({46, 108}, {20, 12}, ribbon).Rotated(25)),
        Inked(Ellipse({82, 108}, {20, 12}, ribbon).Rotated(-25)),
        Inked(Circle({64, 102}, 9, Rgb(0xFFB61F)), 4),
        RoundedRect({18, 90}, {110, 96}, 3, WithAlpha(kWhite, 0.4f)),
    };
    return r;
}
}  // namespace

void AddDecorSprites(SpriteLibrary& library) {
    library.Add(Satellite());
    library.Add(ShootingStar());
    library.Add(FlyingCar());
    library.Add(GiftBox());
}

}  // namespace pt
