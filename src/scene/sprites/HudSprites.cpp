// The battle's heads-up pieces and small menu icons: the progress bar and its fill, the
// next-stage orb, the hold and auto throw modes, ammunition, settings, close and lock.
#include <cmath>
#include <string>
#include <utility>

#include "platform/SpriteLibrary.h"
#include "scene/sprites/SceneSprites.h"
#include "scene/sprites/SpriteParts.h"

namespace pt {

namespace {
using namespace art;

constexpr Color kFillLight = Rgb(0xB8FF8A);
constexpr Color kFill = Rgb(0x36C25A);
// Half of the 128-pixel box that Icon sets; glyphs are placed by hand around it, so the two sizes
// must change together.
constexpr Vec2 kIconMiddle{64, 64};

// A round badge behind an icon, so every icon reads the same on any backdrop.
Shapes Badge(Color rim = Rgb(0x5361C4)) {
    // Shapes paint in list order, so callers append their glyph after these two and it lands on
    // top of the disc and rim.
    return {Inked(Circle(kIconMiddle, 58, Shade({0, 122}, {0, 6}, Rgb(0x3F4DA8), Rgb(0x1B2160)))), Circle(kIconMiddle, 52, kWhite).StrokeOnly(3, rim)};
}

SpriteRecipe Icon(const char* name, Shapes shapes) {
    return {.name = name, .width = 128, .height = 128, .worldSize = {0.5f, 0.5f}, .shapes = std::move(shapes)};
}

SpriteRecipe ProgressBar() {
    // The capsule's round ends are centred 24 pixels in, at x = 24 and x = 232, so with 24-pixel
    // slices the caps keep their shape and the 208 pixels between them stretch.
    SpriteRecipe r{.name = "ui_progress_bar", .width = 256, .height = 48, .slice = {24, 24, 24, 24}};
    r.shapes = {Capsule({24, 24}, {232, 24}, 44, Rgb(0x0A0E2A, 0.85f)).Outline(4, WithAlpha(kWhite, 0.3f)),
                Capsule({30, 30}, {226, 30}, 8, WithAlpha(kWhite, 0.06f))};
    return r;
}

SpriteRecipe ProgressFill() {
    // Same box and slices as the bar, so both line up when drawn at one size. The thickness of 36
    // against 44 leaves 4 pixels of the dark track showing above and below.
    SpriteRecipe r{.name = "ui_progress_fill", .width = 256, .height = 48, .slice = {24, 24, 24, 24}};
    r.shapes = {Capsule({24, 24}, {232, 24}, 36, Shade({0, 42}, {0, 6}, kFillLight, kFill)),
                Capsule({30, 32}, {226, 32}, 8, WithAlpha(kWhite, 0.45f))};
    return r;
}

SpriteRecipe Orb() {
    SpriteRecipe r = Icon("ui_orb", {Glow(kIconMiddle, 64, kFillLight, 0.5f),
                                     Inked(Circle(kIconMiddle, 46, RadialGradient({50, 80}, 70, {{0.0f, Rgb(0xE0FFD0)}, {0.5f, kFill}, {1.0f, Rgb(0x0F4D24)}})))});
    r.shapes.push_back(Ellipse({48, 84}, {16, 9}, WithAlpha(kWhite, 0.7f)).Rotated(35));
    AddSparkle(r.shapes, {88, 44}, 9, kWhite);
    return r;
}

// Holding the finger down: a fingertip pressing on a button with rings spreading out.
SpriteRecipe ModeHold() {
    Shapes s = Badge();
    s.push_back(Ring({64, 44}, 22, 26, WithAlpha(Rgb(0x7CF3FF), 0.5f)));
    // The ripple goes in before the finger, whose rounded lower end reaches y = 40 and so overlaps
    // the button.
    s.push_back(Inked(Ellipse({64, 44}, {18, 8}, Rgb(0x7CF3FF)), 4));
    s.push_back(Inked(Capsule({64, 50}, {64, 96}, 20, kWhite), 4));
    s.push_back(Capsule({58, 84}, {70, 84}, 3, Rgb(0xC9D3F5)));
    return Icon("ui_mode_hold", std::move(s));
}

// Throwing by itself: two arrows chasing each other round an "A".
SpriteRecipe ModeAuto() {
    Shapes s = Badge();
    // Starts half a turn apart with sweeps of 130 degrees leave two gaps of 50 degrees, which hold
    // the arrowheads.
    for (float start : {20.0f, 200.0f}) {
        s.push_back(Inked(Arc(kIconMiddle, 30, 40, start, start + 130, Rgb(0xFFD54A)), 4));
        const float a = glm::radians(start + 130);
        // 35 is the middle of the 30 to 40 band, so the head sits centred on the arc's end. For
        // start 20 the angle is 150 degrees and this point is about (33.7, 81.5).
        const Vec2 tip = kIconMiddle + 35.0f * Vec2(std::cos(a), std::sin(a));
        // The tangent in the direction of growing angle, and the outward normal; the head points
        // along the first and spreads 12 pixels each way on the second.
        const Vec2 along(-std::sin(a), std::cos(a)), out(std::cos(a), std::sin(a));
        s.push_back(Inked(Polygon({tip + out * 12.0f, tip + along * 14.0f, tip - out * 12.0f}, Rgb(0xFFD54A)), 4));
    }
    s.push_back(Inked(Polygon({{52, 50}, {64, 80}, {76, 50}, {70, 50}, {64, 66}, {58, 50}}, kWhite), 3));
    return Icon("ui_mode_auto", std::move(s));
}

// Ammunition: three throwing stars stacked, the one in front the brightest.
SpriteRecipe Ammo() {
    Shapes s;
    for (int i = 0; i < 3; ++i) {
        // Centres fall at 40, 64 and 88 on both axes. With a radius of 34 the stars stay between 6
        // and 122, inside the box before ink is added.
        const Vec2 at(40.0f + 24.0f * static_cast<float>(i), 40.0f + 24.0f * static_cast<float>(i));
        s.push_back(Inked(Star(at, 34, 12, 4, SteelPaint(at + Vec2(0, 34), at - Vec2(0, 34)), 45.0f + 15.0f * static_cast<float>(i))));
        s.push_back(Inked(Circle(at, 7, kGold), 3));
    }
    return Icon("ui_ammo", std::move(s));
}

SpriteRecipe Settings() {
    Shapes s{Inked(Star(kIconMiddle, 56, 44, 8, Shade({0, 120}, {0, 8}, kSteelLight, kSteelDark), 90.0f), 5)};
    s.push_back(Inked(Circle(kIconMiddle, 38, Shade({0, 100}, {0, 28}, kSteel, kSteelDark)), 4));
    // Erase cuts through what is already drawn, so the hole must follow both gear layers. The ink
    // ring comes after it, because its 14 to 16 part lies inside the hole and would be cut away.
    s.push_back(Circle(kIconMiddle, 16, kWhite).Erase());
    s.push_back(Ring(kIconMiddle, 14, 19, kInk));
    s.push_back(Arc(kIconMiddle, 30, 34, 110, 160, WithAlpha(kWhite, 0.7f)));
    return Icon("ui_settings", std::move(s));
}

SpriteRecipe Close() {
    // Both ink strokes come before both white ones, otherwise the second ink stroke would cross
    // the first white one. White sits 2 pixels higher, leaving more ink below.
    return Icon("ui_close", {Inked(Circle(kIconMiddle, 56, Shade({0, 120}, {0, 8}, Rgb(0xFF9196), Rgb(0xB31D33)))),
                             Capsule({40, 40}, {88, 88}, 20, kInk), Capsule({40, 88}, {88, 40}, 20, kInk),
                             Capsule({40, 42}, {88, 90}, 12, kWhite), Capsule({40, 90}, {88, 42}, 12, kWhite),
                             Ellipse({44, 100}, {14, 7}, WithAlpha(kWhite, 0.45f)).Rotated(35)});
}

SpriteRecipe Lock() {
    // The arc's band is centred on radius 24, so its ends meet the 12-pixel legs at x = 40 and x =
    // 88. The legs' lower ends are hidden by the body, drawn later with its top at y = 74.
    return Icon("ui_lock", {Inked(Arc({64, 72}, 18, 30, 0, 180, SteelPaint({0, 104}, {0, 72}))),
                            Inked(Capsule({40, 72}, {40, 62}, 12, kSteel)), Inked(Capsule({88, 72}, {88, 62}, 12, kSteel)),
                            Inked(RoundedRect({22, 8}, {106, 74}, 14, GoldPaint({0, 74}, {0, 8}))),
                            Inked(Circle({64, 46}, 10, kInk), 2), Capsule({64, 44}, {64, 26}, 8, kInk),
                            RoundedRect({30, 60}, {98, 68}, 4, WithAlpha(kWhite, 0.45f))});
}
}  // namespace

void AddHudSprites(SpriteLibrary& library) {
    // A recipe built above reaches the library only through its line here.
    library.Add(ProgressBar());
    library.Add(ProgressFill());
    library.Add(Orb());
    library.Add(ModeHold());
    library.Add(ModeAuto());
    library.Add(Ammo());
    library.Add(Settings());
    library.Add(Close());
    library.Add(Lock());
}

}  // namespace pt
