// The software renderer keeps scaled and turned copies of sprites between frames, and
// blends tinted ones itself: a picture drawn from them must be the very picture SDL draws
// afresh, frame after frame,
// for sprites that stay, drift, spin, or are mirrored and tinted, for a ring of pieces
// that spin together while their size pulses, and for growing, fading particles.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Camera.h"
#include "platform/SpriteLibrary.h"
#include "platform/SpriteRenderer.h"
#include "platform/TempFolder.h"
#include "platform/World.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "render/Renderer.h"
#include "render/RgbaImage.h"

namespace pt {
namespace {

constexpr int kFrameWidth = 180, kFrameHeight = 320;
constexpr float kFrameTime = 1.0f / 30.0f;

SpriteLibrary Sprites() {
    SpriteLibrary library;
    // Soft edges and a gradient: any difference in scaling, turning or blending shows.
    library.Add({.name = "ball", .width = 40, .height = 40, .worldSize = {1, 1},
                 .shapes = {Circle({20, 20}, 18, RadialGradient({14, 26}, 22, Rgb(0xFFE08A), Rgb(0x7A3CFF, 0.7f)))}});
    library.Add({.name = "backdrop", .width = 90, .height = 160, .worldSize = {5.6f, 10},
                 .shapes = {RoundedRect({-2, -2}, {94, 164}, 0, LinearGradient({0, 0}, {90, 160}, Rgb(0x102060), Rgb(0xC04080)))}});
    library.Add({.name = "badge", .width = 240, .height = 240,
                 .shapes = {Circle({120, 120}, 110, RadialGradient({90, 150}, 130, Rgb(0x8AF0FF), Rgb(0xFF3C7A, 0.6f)))}});
    return library;
}

// How the battle's sky is mirrored: left to right, top to bottom (a half turn mirrored), or
// both (a half turn).
struct Mirror {
    bool x, y;
};

struct Scene {
    explicit Scene(Mirror mirror = {true, false}) {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        GameObject& cam = world.Create("Camera");
        cam.transform.localPosition = {0, 0, -10};
        world.mainCamera = &cam.Add<Camera>();
        // A mirrored, tinted opaque backdrop larger than the view, as the battle's sky.
        sky = &Sprite("backdrop", {0.013f, -0.02f}, 0, {6.23f, 11.04f});
        sky->flipX = mirror.x;
        sky->flipY = mirror.y;
        sky->color = {0.75f, 0.75f, 0.75f, 1.0f};
        still = &Sprite("ball", {-1.2f, 2.5f}, 30.0f, {2.3f, 2.3f});
        drifting = &Sprite("ball", {0.9f, 1.0f}, -20.0f, {1.7f, 1.7f});
        drifting->color = {0.6f, 0.9f, 1.0f, 0.8f};
        spinning = &Sprite("ball", {-0.8f, -1.5f}, 0.0f, {1.4f, 1.1f});
        upright = &Sprite("ball", {1.1f, -2.8f}, 0.0f, {1.9f, 1.9f});
        upright->color = {1.0f, 0.8f, 0.6f, 0.5f};
        // A shield ring's pieces: one size for all, a new one each frame; one mirrored, one
        // tinted, one half off the frame's edge; a sprite between two of them, over both.
        for (int i = 0; i < 3; ++i) {
            if (i == 1) Sprite("ball", {2.2f, 0.3f}, 0.0f, {0.9f, 0.9f});
            SpriteRenderer& piece = Sprite("ball", {1.7f + 0.9f * static_cast<float>(i), 0.2f}, 120.0f * static_cast<float>(i), {1.3f, 0.8f});
            piece.flipX = i == 1;
            if (i == 2) piece.color = {0.9f, 0.6f, 1.0f, 0.85f};
            ring.push_back(&piece);
        }
        // Upright smoke puffs that grow and fade, as the destroyed planet's.
        ParticleSystem& smoke = world.Create("Smoke").Add<ParticleSystem>();
        smoke.sprite = "ball";
        smoke.sortingOrder = static_cast<int>(world.objects().size());
        smoke.startLifetimeMin = smoke.startLifetimeMax = 10.0f;
        smoke.startSpeedMin = 0.2f;
        smoke.startSpeedMax = 0.6f;
        smoke.startSizeMin = 0.4f;
        smoke.startSizeMax = 0.9f;
        smoke.sizeOverLifetimeEnd = 2.0f;
        smoke.colorOverLifetimeStart = Rgb(0x7A6A80, 0.8f);
        smoke.colorOverLifetimeEnd = Rgb(0x2A2236, 0.0f);
        particles = &smoke;
        GameObject& canvas = world.Create("Canvas");
        canvas.MakeRect(RectTransform::Fill());
        canvas.Add<Canvas>();
        GameObject& panel = world.Create("Panel", &canvas);
        panel.MakeRect(RectTransform::At({200, -600}, {420, 300}));
        panel.Add<Image>().sprite = "ball";
        // A tinted image at its sprite's own size: blitted unscaled, so only its pixels are kept.
        GameObject& badge = world.Create("Badge", &canvas);
        badge.MakeRect(RectTransform::At({-300, 500}, {240, 240}));
        Image& badgeImage = badge.Add<Image>();
        badgeImage.sprite = "badge";
        badgeImage.color = {1.0f, 0.7f, 0.5f, 0.7f};
        world.Boot();
        particles->Emit(12);
    }
    SpriteRenderer& Sprite(const char* name, Vec2 at, float degrees, Vec2 size) {
        GameObject& o = world.Create(name);
        o.transform.localPosition = {at.x, at.y, 0};
        o.transform.SetLocalEulerAngles({0, 0, degrees});
        SpriteRenderer& s = o.Add<SpriteRenderer>();
        s.sprite = name;
        s.size = size;
        s.sortingOrder = static_cast<int>(world.objects().size());
        return s;
    }
    void Move() {
        world.Frame(kFrameTime);  // the particles fly, grow and fade
        drifting->gameObject().transform.localPosition.x += 0.013f;
        Transform& spin = spinning->gameObject().transform;
        spin.SetLocalEulerAngles({0, 0, spin.localEulerAngles().z + 7.0f});
        for (SpriteRenderer* piece : ring) {
            Transform& t = piece->gameObject().transform;
            t.SetLocalEulerAngles({0, 0, t.localEulerAngles().z + 13.0f});
            piece->size *= 1.04f;
        }
        // The sky darkens once it has kept its tint a while, as when a battle is lost.
        if (++moves == 3) sky->color = {0.5f, 0.45f, 0.6f, 1.0f};
        // The upright ball loses its tint for two frames and gets it back: its copy is
        // drawn both by our blend and by SDL's.
        if (moves == 4) upright->color = {1.0f, 1.0f, 1.0f, 1.0f};
        if (moves == 6) upright->color = {1.0f, 0.8f, 0.6f, 0.5f};
    }
    RgbaImage Draw(Renderer& renderer, const char* file) {
        renderer.Draw(world);
        EXPECT_TRUE(renderer.SavePng(folder / file));
        return LoadPng(folder / file).value_or(RgbaImage{});
    }

    TempFolder folder;
    World world;
    int moves = 0;
    SpriteRenderer* sky = nullptr;
    SpriteRenderer* still = nullptr;
    SpriteRenderer* drifting = nullptr;
    SpriteRenderer* spinning = nullptr;
    SpriteRenderer* upright = nullptr;
    std::vector<SpriteRenderer*> ring;
    ParticleSystem* particles = nullptr;
};

// `keepCopies` false: SDL draws every frame afresh, the picture to match.
std::unique_ptr<Renderer> SoftwareRenderer(bool keepCopies = true) {
    auto renderer = Renderer::CreateOffscreen(kFrameWidth, kFrameHeight, true, keepCopies);
    renderer->SetSprites(Sprites());
    return renderer;
}

TEST(CopyCacheTest, FramesDrawnFromKeptCopiesMatchFramesDrawnAfresh) {
    for (const Mirror mirror : {Mirror{true, false}, Mirror{false, true}, Mirror{true, true}}) {
        SCOPED_TRACE(testing::Message() << "sky mirrored x " << mirror.x << " y " << mirror.y);
        Scene scene(mirror);
        auto kept = SoftwareRenderer();
        for (int frame = 0; frame < 7; ++frame) {
            const RgbaImage withCopies = scene.Draw(*kept, "kept.png");
            const RgbaImage afresh = scene.Draw(*SoftwareRenderer(false), "afresh.png");
            ASSERT_EQ(withCopies.width, kFrameWidth);
            EXPECT_FALSE(withCopies.IsUniform());
            EXPECT_TRUE(withCopies.pixels == afresh.pixels) << "frame " << frame;
            if (frame >= 1) {
                EXPECT_GT(kept->cachedCopies(), 0u) << "from the second frame on, copies are drawn";
            }
            scene.Move();
        }
    }
}

TEST(CopyCacheTest, CopiesNoLongerDrawnAreFreed) {
    Scene scene;
    auto renderer = SoftwareRenderer();
    for (int i = 0; i < 3; ++i) renderer->Draw(scene.world);
    ASSERT_GT(renderer->cachedCopies(), 0u);
    for (const auto& object : scene.world.objects()) object->SetActive(false);
    for (int i = 0; i < 40; ++i) renderer->Draw(scene.world);
    EXPECT_EQ(renderer->cachedCopies(), 0u);
}

}  // namespace
}  // namespace pt
