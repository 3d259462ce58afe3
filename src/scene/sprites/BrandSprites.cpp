#include <cmath>
#include <utility>

#include "platform/SpriteLibrary.h"
#include "scene/sprites/SceneSprites.h"

namespace pt {

namespace {
constexpr Color kInk = Rgb(0x1A1433);
constexpr Color kGold = Rgb(0xFFD54A);
constexpr Color kAir = Rgb(0x7CF3FF);

// The splash emblem: the little planet in a tilted ring, with a star being tossed round it.
SpriteRecipe Emblem() {
    constexpr Vec2 c{256, 256};
    constexpr float tilt = -16.0f;
    constexpr Vec2 squash{1.0f, 0.3f};
    constexpr float ringInner = 196.0f, ringOuter = 228.0f;
    SpriteRecipe r{.name = "logo_emblem", .width = 512, .height = 512, .worldSize = {3.0f, 3.0f}};
    auto ring = [&](float start, float end, Paint paint) {
        return Arc(c, ringInner, ringOuter, start, end, std::move(paint)).Scaled(squash).Rotated(tilt, c);
    };
    // A point of the ring's middle line, at an angle of the round, untilted ring.
    auto ringPoint = [&](float degrees) {
        const float a = glm::radians(degrees);
        return Vec2(std::cos(a), std::sin(a)) * (ringInner + ringOuter) * 0.5f;
    };
    // The same point where the ring is drawn: squashed, then tilted.
    auto onRing = [&](float degrees) {
        const float t = glm::radians(tilt);
        const Vec2 q = ringPoint(degrees) * squash;
        return c + Vec2(std::cos(t) * q.x - std::sin(t) * q.y, std::sin(t) * q.x + std::cos(t) * q.y);
    };
    const Vec2 star = onRing(300.0f);
    r.shapes = {
        Circle(c, 250, RadialGradient(c, 250, {{0.45f, WithAlpha(kAir, 0.35f)}, {1.0f, WithAlpha(kAir, 0.0f)}})),
        // The back of the ring, behind the planet.
        ring(0, 180, Rgb(0xE7A23A)).Outline(7, kInk),
        Circle(c, 150, RadialGradient(c + Vec2(-50, 60), 230, {{0.0f, Rgb(0xA6F79A)}, {0.5f, Rgb(0x45C97A)}, {1.0f, Rgb(0x1F7F6E)}}))
            .Outline(8, kInk),
        Ellipse(c + Vec2(-50, 70), {34, 16}, Rgb(0x2FA56C)).Atop(),
        Ellipse(c + Vec2(55, 95), {22, 10}, Rgb(0x2FA56C)).Atop(),
        Ellipse(c + Vec2(70, -30), {30, 18}, Rgb(0x2FA56C)).Atop(),
        Ring(c + Vec2(-50, 60), 170, 400, WithAlpha(Rgb(0x0B1440), 0.3f)).Blurred(40).Atop(),
        Arc(c, 126, 136, 110, 160, WithAlpha(kWhite, 0.45f)).Blurred(2).Atop(),
        // The front of the ring, over the planet, with the tossed star's trail along it.
        ring(180, 360, Rgb(0xFFC35A)).Outline(7, kInk),
        ring(225, 298, LinearGradient(c + ringPoint(225), c + ringPoint(298), WithAlpha(kWhite, 0.0f), WithAlpha(kWhite, 0.85f))),
        Star(star, 44, 20, 5, kGold, 100).Outline(7, kInk),
        Star(star + Vec2(0, 4), 22, 10, 5, Rgb(0xFFF4C0), 100),
        Star({120, 420}, 20, 4, 4, kWhite),
        Star({420, 380}, 14, 3, 4, kWhite),
        Star({405, 60}, 11, 3, 4, kWhite),
    };
    return r;
}

// A white glove pointing up; its pivot is the fingertip, so it can sit on what it points at.
SpriteRecipe Hand() {
    SpriteRecipe r{.name = "ui_hand", .width = 256, .height = 256, .worldSize = {1.0f, 1.0f}, .pivot = {0.46f, 0.97f}};
    constexpr Color glove = Rgb(0xFFFFFF);
    constexpr Color fold = Rgb(0xC9D3F5);
    auto parts = [](Color c, float grow) {
        return std::vector<Shape>{
            Capsule({118, 128}, {118, 222}, 44 + grow, c),                // the pointing finger
            Capsule({98, 104}, {60, 138}, 40 + grow, c),                  // the thumb
            RoundedRect(Vec2(86, 40) - grow * 0.5f, Vec2(214, 146) + grow * 0.5f, 42 + grow * 0.5f, c),  // the palm
            Capsule({152, 136}, {162, 136}, 40 + grow, c),                // curled fingers
            Capsule({180, 128}, {188, 128}, 38 + grow, c),
            Capsule({202, 116}, {206, 110}, 34 + grow, c),
        };
    };
    for (const Shape& s : parts(kInk, 14)) r.shapes.push_back(s);
    for (const Shape& s : parts(glove, 0)) r.shapes.push_back(s);
    r.shapes.push_back(Capsule({142, 120}, {142, 146}, 5, fold));
    r.shapes.push_back(Capsule({171, 114}, {171, 140}, 5, fold));
    r.shapes.push_back(Capsule({194, 104}, {194, 128}, 5, fold));
    r.shapes.push_back(Circle({190, 60}, 70, WithAlpha(fold, 0.55f)).Blurred(20).Atop());
    r.shapes.push_back(RoundedRect({92, 6}, {208, 44}, 12, Rgb(0x2F86F5)).Outline(7, kInk));
    return r;
}

SpriteRecipe AdBadge() {
    SpriteRecipe r{.name = "ad_badge", .width = 120, .height = 68};
    r.shapes = {RoundedRect({3, 3}, {117, 65}, 14, kGold).Outline(5, kInk)};
    return r;
}

SpriteRecipe AdClose() {
    constexpr Vec2 c{60, 60};
    SpriteRecipe r{.name = "ad_close", .width = 120, .height = 120};
    r.shapes = {
        Circle(c, 52, Rgb(0x1A1433, 0.85f)).Outline(5, kWhite),
        Capsule(c + Vec2(-20, -20), c + Vec2(20, 20), 12, kWhite),
        Capsule(c + Vec2(-20, 20), c + Vec2(20, -20), 12, kWhite),
    };
    return r;
}
}  // namespace

SpriteRecipe AppIconRecipe() {
    constexpr float kMargin = 8.0f, kCorner = 104.0f;
    SpriteRecipe emblem = Emblem();
    SpriteRecipe r{.name = "app_icon", .width = emblem.width, .height = emblem.height};
    const Vec2 size(static_cast<float>(r.width), static_cast<float>(r.height));
    // A tile of the night sky the battle is fought in, so the emblem reads on light and
    // dark desktops alike.
    r.shapes.push_back(RoundedRect(Vec2(kMargin), size - kMargin, kCorner,
                                   LinearGradient({0, size.y}, {0, 0}, Rgb(0x2A2F7A), Rgb(0x0E1030)))
                               .Outline(6, kInk));
    for (Shape& s : emblem.shapes) r.shapes.push_back(std::move(s));
    return r;
}

void AddBrandSprites(SpriteLibrary& library) {
    library.Add(Emblem());
    library.Add(Hand());
    library.Add(AdBadge());
    library.Add(AdClose());
}

}  // namespace pt
