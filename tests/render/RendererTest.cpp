/*
 * Draws small scenes offscreen and judges the renderer by the pixels read back from a saved PNG
 * and by its counters of skipped frames, kept texts and sprites still to come. RenderFixture
 * builds the world, camera, canvas and renderer; a test adds its pieces, and Frame() boots the
 * world if needed, advances it one step, which draws through the attached renderer, and loads the
 * picture. Each call of Frame() is therefore a frame that the renderer either draws or skips,
 * which matters wherever skips are counted. Tests of skipping turn it off for one frame to get a
 * fresh picture to compare with the kept one. The last tests cover the letterbox mapping and the
 * ads laid over the game.
 */
#include "render/Renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/AdRequest.h"
#include "platform/Camera.h"
#include "platform/SimulatedAdNetwork.h"
#include "platform/SpriteLibrary.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/TempFolder.h"
#include "render/CanvasPainter.h"
#include "render/RgbaImage.h"
#include "render/SpriteFeed.h"

namespace pt {
namespace {

constexpr Color kSky = Rgb(0x102030);
constexpr Color kRed = Rgb(0xFF0000);
constexpr Color kGreen = Rgb(0x00FF00);
constexpr Color kBlue = Rgb(0x0000FF);
// A 180 x 320 frame: 32 pixels per world unit, 6 canvas units per pixel.
constexpr int kWidth = 180, kHeight = 320;

// Plain squares without soft edges, so a sample inside one gives its exact colour. One world unit
// is 32 pixels in the default frame, so they are drawn at their own size. Calling this twice gives
// equal libraries, which the test of sprites still being made relies on.
SpriteLibrary TestSprites() {
    SpriteLibrary library;
    for (auto [name, color] : {std::pair{"red", kRed}, std::pair{"blue", kBlue}, std::pair{"green", kGreen}})
        library.Add({.name = name, .width = 32, .height = 32, .worldSize = {1, 1}, .shapes = {RoundedRect({0, 0}, {32, 32}, 0, color)}});
    return library;
}

// Leaves alpha out. The tolerance is small enough to tell the sky from black, as the letterbox
// test needs: the sky's blue is 0x30 / 255, about 0.19, well over 0.06.
bool Near(Color a, Color b) {
    return std::abs(a.r - b.r) < 0.06f && std::abs(a.g - b.g) < 0.06f && std::abs(a.b - b.b) < 0.06f;
}

// A world with a camera and a canvas, drawn offscreen and read back from the PNG.
class RenderFixture {
public:
    // The display variables are cleared for the whole process, so the result does not hang on a
    // desktop session. The canvas fills the frame, which puts its children's coordinates about the
    // centre. The renderer has its sprites before the world gets hold of it.
    explicit RenderFixture(bool software = true, int width = kWidth, int height = kHeight) {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        GameObject& cam = world.Create("Camera");
        cam.transform.localPosition = {0, 0, -10};
        camera = &cam.Add<Camera>();
        camera->background = kSky;
        world.mainCamera = camera;
        canvas = &world.Create("Canvas");
        canvas->MakeRect(RectTransform::Fill());
        canvas->Add<Canvas>();
        renderer = Renderer::CreateOffscreen(width, height, software);
        renderer->SetSprites(TestSprites());
        world.AttachRenderer(renderer.get());
    }

    // Returns the component so that a test can still flip, disable or move it. With equal orders,
    // the order of these calls decides what is on top.
    SpriteRenderer& Sprite(const char* sprite, Vec2 at, int order = 0) {
        GameObject& o = world.Create(sprite);
        o.transform.localPosition = {at.x, at.y, 0};
        SpriteRenderer& s = o.Add<SpriteRenderer>();
        s.sprite = sprite;
        s.sortingOrder = order;
        return s;
    }
    // The position counts from the parent's centre, in canvas units. With no sprite named the box
    // is plain colour; with one, the colour multiplies the sprite's, so kWhite leaves it as it is.
    Image& Box(GameObject& parent, const char* name, Vec2 at, Vec2 size, Color color, std::string sprite = {}) {
        GameObject& o = world.Create(name, &parent);
        o.MakeRect(RectTransform::At(at, size));
        Image& image = o.Add<Image>();
        image.color = color;
        image.sprite = std::move(sprite);
        return image;
    }

    // Draws one frame and returns it as the PNG holds it.
    RgbaImage Frame() {
        // Tests that count frames boot the world themselves and call world.Frame directly; booting
        // again here would start their scene twice.
        if (!world.booted()) world.Boot();
        world.Frame(1.0f / 30.0f);
        const std::filesystem::path file = folder / "frame.png";
        EXPECT_TRUE(renderer->SavePng(file));
        std::optional<RgbaImage> image = LoadPng(file);
        EXPECT_TRUE(image.has_value());
        // A failed load is already recorded by the expectation above; the empty image only lets
        // the function return.
        return image.value_or(RgbaImage{});
    }
    // Canvas points have their origin in the middle and y up, image rows run down, hence the
    // minus. In a 180 x 320 frame (180, -360) becomes x = 180 * (0.5 + 180 / 1080) = 120 and y =
    // 320 * (0.5 + 360 / 1920) = 220. The whole image is taken as the canvas, so this does not fit
    // a frame with letterbox bars; read those by pixel.
    static Color AtCanvas(const RgbaImage& image, Vec2 canvasPoint) {
        const int x = static_cast<int>(static_cast<float>(image.width) * (0.5f + canvasPoint.x / kCanvasReferenceSize.x));
        const int y = static_cast<int>(static_cast<float>(image.height) * (0.5f - canvasPoint.y / kCanvasReferenceSize.y));
        return image.At(x, y);
    }

    TempFolder folder;
    World world;
    Camera* camera = nullptr;
    GameObject* canvas = nullptr;
    // The fixture owns the renderer; the world is handed a plain pointer to it.
    std::unique_ptr<Renderer> renderer;
};

// The parameter is true for the software renderer and false for the accelerated one, so both must
// pass the same checks.
class RendererBackendTest : public testing::TestWithParam<bool> {};

TEST_P(RendererBackendTest, DrawsSpritesImagesAndTextWhereTheyAre) {
#if defined(__SANITIZE_ADDRESS__)
    // Mesa's GL driver leaks at exit and is unloaded before the leak check can name it.
    if (!GetParam()) GTEST_SKIP() << "the accelerated path is checked in the plain build";
#endif
    RenderFixture f(GetParam());
    // Asking for acceleration may still yield a software renderer. Without this skip the case
    // would pass by testing the software path a second time.
    if (!GetParam() && f.renderer->software()) GTEST_SKIP() << "no accelerated renderer without a display here";
    f.Sprite("red", {1, 2});
    f.Box(*f.canvas, "Panel", {-300, -600}, {200, 200}, kGreen);
    GameObject& label = f.world.Create("Label", f.canvas);
    label.MakeRect(RectTransform::At({0, -200}, {900, 200}));
    Text& text = label.Add<Text>();
    text.text = "PLANET";
    text.fontSize = 150;

    const RgbaImage frame = f.Frame();
    ASSERT_EQ(frame.width, kWidth);
    ASSERT_EQ(frame.height, kHeight);
    EXPECT_FALSE(frame.IsUniform());
    // World (1, 2) is 32 pixels right of and 64 above the centre.
    EXPECT_TRUE(Near(frame.At(90 + 32, 160 - 64), kRed));
    // The sprite reaches 16 pixels from its middle, so 20 is 4 pixels past its edge.
    EXPECT_TRUE(Near(frame.At(90 + 32 + 20, 160 - 64), kSky)) << "the sprite is one unit wide";
    EXPECT_TRUE(Near(RenderFixture::AtCanvas(frame, {-300, -600}), kGreen));
    EXPECT_TRUE(Near(frame.At(5, 5), kSky));
    int bright = 0;
    // The label spans y -100 to -300 on the canvas, about rows 177 to 210, so these rows lie
    // within it. The panel's green would pass the same brightness test, but it covers about rows
    // 243 to 277 and is not counted.
    for (int x = 0; x < kWidth; ++x)
        for (int y = 180; y < 210; ++y) bright += frame.At(x, y).g > 0.9f ? 1 : 0;
    EXPECT_GT(bright, 40) << "the text's white glyphs";
}

INSTANTIATE_TEST_SUITE_P(SoftwareAndAccelerated, RendererBackendTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& param) { return param.param ? "Software" : "Accelerated"; });

// What a scene shows at one canvas point, and the colour that should win there.
struct OrderCase {
    std::string name;
    // A plain function pointer, so the scene lambdas can capture nothing and must reach everything
    // through the fixture they are given.
    void (*build)(RenderFixture&);
    Color expected;
};

TEST(RendererTest, DrawsInSortingAndHierarchyOrderAndSkipsWhatIsHidden) {
    // Each scene stacks its pieces over the canvas centre, the one point sampled, so the colour
    // there names the winner. In the tinted case green (0, 1, 0) times red (1, 0, 0) gives black,
    // which neither the untinted sprite nor a plain green box would show.
    const OrderCase cases[] = {
        {"a higher sorting order is drawn over one made later",
         [](RenderFixture& f) {
             f.Sprite("red", {0, 0}, 1);
             f.Sprite("blue", {0, 0}, 0);
         },
         kRed},
        {"equal orders: the one made later is on top",
         [](RenderFixture& f) {
             f.Sprite("red", {0, 0});
             f.Sprite("blue", {0, 0});
         },
         kBlue},
        {"a disabled sprite renderer is not drawn",
         [](RenderFixture& f) {
             f.Sprite("red", {0, 0});
             f.Sprite("blue", {0, 0}).SetEnabled(false);
         },
         kRed},
        {"particles take their place among the sprites by sorting order",
         [](RenderFixture& f) {
             GameObject& o = f.world.Create("Sparks");
             ParticleSystem& p = o.Add<ParticleSystem>();
             p.sprite = "green";
             p.sortingOrder = 2;
             // Without speed and at one unit in size, the particles stay over the sampled point
             // while the world advances.
             p.startSpeedMin = p.startSpeedMax = 0.0f;
             p.startSizeMin = p.startSizeMax = 1.0f;
             p.Emit(3);
             f.Sprite("red", {0, 0}, 1);
         },
         kGreen},
        {"the canvas is over the world",
         [](RenderFixture& f) {
             // Even an order of 100 must not lift a sprite over the canvas, since sorting orders
             // of sprites do not compete with canvas elements.
             f.Sprite("red", {0, 0}, 100);
             f.Box(*f.canvas, "Box", {0, 0}, {300, 300}, kGreen);
         },
         kGreen},
        {"a child is drawn over its parent",
         [](RenderFixture& f) {
             Image& parent = f.Box(*f.canvas, "Parent", {0, 0}, {600, 600}, kRed);
             f.Box(parent.gameObject(), "Child", {0, 0}, {300, 300}, kBlue);
         },
         kBlue},
        {"a later sibling is drawn over an earlier one's children",
         [](RenderFixture& f) {
             Image& first = f.Box(*f.canvas, "First", {0, 0}, {600, 600}, kRed);
             f.Box(first.gameObject(), "Child", {0, 0}, {300, 300}, kBlue);
             f.Box(*f.canvas, "Second", {0, 0}, {400, 400}, kGreen);
         },
         kGreen},
        {"a root canvas of higher sort order is on top though made first",
         [](RenderFixture& f) {
             GameObject& top = f.world.Create("Top");
             top.MakeRect(RectTransform::Fill());
             // The blue box is made before the red one, so going by the age of the boxes would
             // give red; the sort order of the canvas has to decide.
             top.Add<Canvas>().sortOrder = 5;
             f.Box(top, "Over", {0, 0}, {300, 300}, kBlue);
             f.Box(*f.canvas, "Under", {0, 0}, {300, 300}, kRed);
         },
         kBlue},
        {"a disabled inner canvas hides its panel",
         [](RenderFixture& f) {
             f.Box(*f.canvas, "Back", {0, 0}, {600, 600}, kRed);
             GameObject& panel = f.world.Create("Panel", f.canvas);
             panel.MakeRect(RectTransform::Fill());
             // The canvas component alone is disabled. The panel and its box stay active, so they
             // must vanish because of the canvas above them.
             panel.Add<Canvas>().SetEnabled(false);
             f.Box(panel, "Hidden", {0, 0}, {300, 300}, kBlue);
         },
         kRed},
        {"an inactive element is not drawn",
         [](RenderFixture& f) {
             f.Box(*f.canvas, "Back", {0, 0}, {600, 600}, kRed);
             f.Box(*f.canvas, "Gone", {0, 0}, {300, 300}, kBlue).gameObject().SetActive(false);
         },
         kRed},
        {"an image sprite is tinted by the image colour",
         [](RenderFixture& f) { f.Box(*f.canvas, "Tinted", {0, 0}, {300, 300}, kGreen, "red"); },
         Color{0, 0, 0, 1}},
    };
    for (const OrderCase& c : cases) {
        // A new world for each case, so nothing from the scene before can cover the centre.
        RenderFixture f;
        c.build(f);
        EXPECT_TRUE(Near(RenderFixture::AtCanvas(f.Frame(), {0, 0}), c.expected)) << c.name;
    }
}

constexpr Color kWhiteish = Rgb(0xFFFFFF);

// Quadrants (y up): top-left red, top-right blue, bottom-left green, bottom-right white.
SpriteLibrary QuadrantSprites() {
    // Four different colours leave no symmetry, so each flip or turn in the tables below gives an
    // arrangement of its own. At two world units the sprite is 64 pixels wide and each quadrant
    // 32, which puts a sample 16 pixels from the centre in the middle of a quadrant.
    SpriteLibrary library;
    library.Add({.name = "quadrants", .width = 32, .height = 32, .worldSize = {2, 2},
                 .shapes = {RoundedRect({0, 16}, {16, 32}, 0, kRed), RoundedRect({16, 16}, {32, 32}, 0, kBlue),
                            RoundedRect({0, 0}, {16, 16}, 0, kGreen), RoundedRect({16, 0}, {32, 16}, 0, kWhiteish)}});
    return library;
}

TEST(RendererTest, SpritesTurnAndMirrorAboutTheirPivot) {
    const SpriteLibrary library = QuadrantSprites();
    struct Case {
        const char* name;
        bool flipX, flipY;
        float degrees;
        Color topLeft, topRight, bottomLeft, bottomRight;
    };
    // The last row fixes the order of the two steps. The flip makes the rows blue, red over white,
    // green; the quarter turn then brings the top right corner to the top left, giving red, green
    // over blue, white. Turning first and flipping after would give white, blue over green, red.
    const Case cases[] = {
        {"upright", false, false, 0, kRed, kBlue, kGreen, kWhiteish},
        {"flipped left to right", true, false, 0, kBlue, kRed, kWhiteish, kGreen},
        {"flipped upside down", false, true, 0, kGreen, kWhiteish, kRed, kBlue},
        {"a quarter turn counter-clockwise", false, false, 90, kBlue, kWhiteish, kRed, kGreen},
        {"flipped, then turned", true, false, 90, kRed, kGreen, kBlue, kWhiteish},
    };
    for (const Case& c : cases) {
        RenderFixture f;
        f.renderer->SetSprites(library);
        SpriteRenderer& s = f.Sprite("quadrants", {0, 0});
        s.flipX = c.flipX;
        s.flipY = c.flipY;
        s.gameObject().transform.SetLocalEulerAngles({0, 0, c.degrees});
        const RgbaImage frame = f.Frame();
        // Half a unit from the centre each way is 16 pixels.
        EXPECT_TRUE(Near(frame.At(90 - 16, 160 - 16), c.topLeft)) << c.name;
        EXPECT_TRUE(Near(frame.At(90 + 16, 160 - 16), c.topRight)) << c.name;
        EXPECT_TRUE(Near(frame.At(90 - 16, 160 + 16), c.bottomLeft)) << c.name;
        EXPECT_TRUE(Near(frame.At(90 + 16, 160 + 16), c.bottomRight)) << c.name;
    }
}

// A UI image turned about y or x looks like a flat card turning: squashed by the cosine,
// mirrored past a quarter turn; a turned parent carries its children round its pivot.
TEST(RendererTest, ImagesTurnLikeFlatCardsAndCarryTheirChildren) {
    struct Case {
        const char* name;
        Vec3 parentTurn, ownTurn;  // degrees
        Vec2 seenAt;               // where the image's middle is seen
        float halfWidth;           // how wide it is seen, halved (canvas units)
        Color topLeft, topRight, bottomLeft, bottomRight;
    };
    // The card sits 300 to the right of its parent's pivot. At 60 degrees about y its half width
    // is 150 * cos 60 = 75. A parent turned by 180 about y moves the card to -300 and mirrors it;
    // the card's own 180 undoes the mirroring but not the move. A parent's quarter turn about z
    // takes (300, 0) to (0, 300).
    const Case cases[] = {
        {"upright", {0, 0, 0}, {0, 0, 0}, {300, 0}, 150, kRed, kBlue, kGreen, kWhiteish},
        {"half turned about y: half as wide", {0, 0, 0}, {0, 60, 0}, {300, 0}, 75, kRed, kBlue, kGreen, kWhiteish},
        {"turned round about y: mirrored", {0, 0, 0}, {0, 180, 0}, {300, 0}, 150, kBlue, kRed, kWhiteish, kGreen},
        {"turned over about x: upside down", {0, 0, 0}, {180, 0, 0}, {300, 0}, 150, kGreen, kWhiteish, kRed, kBlue},
        {"in a parent turned round about y", {0, 180, 0}, {0, 0, 0}, {-300, 0}, 150, kBlue, kRed, kWhiteish, kGreen},
        {"turned back inside a turned parent", {0, 180, 0}, {0, 180, 0}, {-300, 0}, 150, kRed, kBlue, kGreen, kWhiteish},
        {"in a parent given a quarter turn", {0, 0, 90}, {0, 0, 0}, {0, 300}, 150, kBlue, kWhiteish, kRed, kGreen},
    };
    for (const Case& c : cases) {
        RenderFixture f;
        f.renderer->SetSprites(QuadrantSprites());
        // The parent has no image, so it adds nothing to the picture and only carries the card.
        GameObject& parent = f.world.Create("Parent", f.canvas);
        parent.MakeRect(RectTransform::At({0, 0}, {100, 100}));
        parent.transform.SetLocalEulerAngles(c.parentTurn);
        Image& card = f.Box(parent, "Card", {300, 0}, {300, 300}, kWhite, "quadrants");
        card.gameObject().transform.SetLocalEulerAngles(c.ownTurn);
        const RgbaImage frame = f.Frame();
        const Vec2 m = c.seenAt;
        // Half of the seen half width is the middle of a quadrant across. Upwards it is a fixed
        // 75, because none of the turns in the table changes the seen height of 300.
        const float q = c.halfWidth * 0.5f;
        EXPECT_TRUE(Near(RenderFixture::AtCanvas(frame, m + Vec2(-q, 75)), c.topLeft)) << c.name;
        EXPECT_TRUE(Near(RenderFixture::AtCanvas(frame, m + Vec2(q, 75)), c.topRight)) << c.name;
        EXPECT_TRUE(Near(RenderFixture::AtCanvas(frame, m + Vec2(-q, -75)), c.bottomLeft)) << c.name;
        EXPECT_TRUE(Near(RenderFixture::AtCanvas(frame, m + Vec2(q, -75)), c.bottomRight)) << c.name;
        // Five pixels past the expected edge. For the card at 60 degrees this is 75 + 30 = 105
        // from its middle, where a card not squashed would still show, as it reaches 150.
        EXPECT_TRUE(Near(RenderFixture::AtCanvas(frame, m + Vec2(c.halfWidth + 30, 0)), kSky)) << c.name << ": no wider";
    }
}

TEST(RendererTest, AHeldButtonShowsItsPressedFaceOrADarkerImage) {
    RenderFixture f;
    Image& withFace = f.Box(*f.canvas, "WithFace", {-300, 0}, {300, 300}, kWhite, "red");
    // This button has a face of its own for the pressed state; the other has none and must be
    // darkened instead.
    withFace.gameObject().Add<Button>().pressedSprite = "blue";
    Image& plain = f.Box(*f.canvas, "Plain", {300, 0}, {300, 300}, kWhite, "green");
    plain.gameObject().Add<Button>();

    const RgbaImage released = f.Frame();
    EXPECT_TRUE(Near(RenderFixture::AtCanvas(released, {-300, 0}), kRed));
    EXPECT_TRUE(Near(RenderFixture::AtCanvas(released, {300, 0}), kGreen));

    for (Vec2 at : {Vec2(-300, 0), Vec2(300, 0)}) {
        // The press is only queued here and takes effect in the world frame that the next line
        // runs, so that same frame must already show the button held.
        f.world.QueuePointer({PointerPhase::Down, at});
        const RgbaImage held = f.Frame();
        // Queued after the picture was taken, so it cannot spoil it. The next frame takes it up,
        // ahead of the other button's press.
        f.world.QueuePointer({PointerPhase::Up, at});
        if (at.x < 0) {
            EXPECT_TRUE(Near(RenderFixture::AtCanvas(held, at), kBlue));
        } else {
            const Color c = RenderFixture::AtCanvas(held, at);
            // Released, this button shows a green of 1.0, so the value read is the darkening
            // factor itself.
            EXPECT_NEAR(c.g, 0.78f, 0.05f) << "darkened while held";
        }
    }
}

TEST(RendererTest, ImagesFillPartly) {
    RenderFixture f;
    Image& bar = f.Box(*f.canvas, "Bar", {0, 600}, {600, 120}, kWhite, "green");
    bar.fill = Image::Fill::Horizontal;
    // The bar runs from x = -300 to 300, so a quarter fills it up to -150: -250 is inside and -100
    // is past the end.
    bar.fillAmount = 0.25f;
    Image& dial = f.Box(*f.canvas, "Dial", {0, -300}, {600, 600}, kWhite, "red");
    dial.fill = Image::Fill::Radial;
    dial.fillAmount = 0.25f;  // from straight up, clockwise: the upper right quarter

    const RgbaImage frame = f.Frame();
    EXPECT_TRUE(Near(RenderFixture::AtCanvas(frame, {-250, 600}), kGreen));
    EXPECT_TRUE(Near(RenderFixture::AtCanvas(frame, {-100, 600}), kSky));
    // The dial's centre is at (0, -300), so these three samples lie 150 to each side of it: the
    // upper right is filled, the upper left and the lower right stay empty.
    EXPECT_TRUE(Near(RenderFixture::AtCanvas(frame, {150, -150}), kRed));
    EXPECT_TRUE(Near(RenderFixture::AtCanvas(frame, {-150, -150}), kSky));
    EXPECT_TRUE(Near(RenderFixture::AtCanvas(frame, {150, -450}), kSky));
}

TEST(RendererTest, GradientTextRunsFromItsTopColourToItsBottomColour) {
    RenderFixture f;
    GameObject& label = f.world.Create("Label", f.canvas);
    label.MakeRect(RectTransform::At({0, 0}, {1000, 600}));
    Text& text = label.Add<Text>();
    // An H has straight stems from top to bottom, so there is ink in the rows near both ends to
    // read a colour from.
    text.text = "HH";
    text.fontSize = 500;
    text.gradient = true;
    text.gradientTop = kRed;
    text.gradientBottom = kBlue;
    const RgbaImage frame = f.Frame();
    // The glyphs' first and last rows: everything there that is not sky.
    int first = -1, last = -1;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (!Near(frame.At(x, y), kSky)) {
                // Rows are scanned from the top, so the first hit stays and the last one is
                // overwritten until the lowest row with ink remains.
                if (first < 0) first = y;
                last = y;
            }
    // Has to stop the test: the rows read below are counted from these two. With no text drawn
    // both stay -1, the difference is 0 and the test ends here.
    ASSERT_GT(last - first, 20) << "the text is drawn";
    // Takes the strongest red and the strongest blue of a row apart from each other, wherever they
    // occur. A row of bare sky gives about 0.06 - 0.19 = -0.13, so the limits of 0.3 and -0.3
    // cannot be met by the background.
    auto reddest = [&](int y) {
        float r = 0, b = 0;
        for (int x = 0; x < kWidth; ++x) {
            r = std::max(r, frame.At(x, y).r);
            b = std::max(b, frame.At(x, y).b);
        }
        return r - b;
    };
    // Two rows in from the edge, past the faint rows where a glyph's soft outline mixes with the
    // sky.
    EXPECT_GT(reddest(first + 2), 0.3f) << "red at the top";
    EXPECT_LT(reddest(last - 2), -0.3f) << "blue at the bottom";
}

TEST(RendererTest, TextsAreBakedOnceAndFreedWhenNoLongerShown) {
    RenderFixture f;
    GameObject& label = f.world.Create("Label", f.canvas);
    label.MakeRect(RectTransform::At({0, 0}, {600, 100}));
    Text& text = label.Add<Text>();
    text.text = "123";
    f.world.Boot();
    f.world.Frame(0.03f);
    f.world.Frame(0.03f);
    // Two frames showed the same string, and the second has to reuse the first one's texture
    // instead of adding another.
    EXPECT_EQ(f.renderer->cachedTexts(), 1u);
    text.text = "124";
    f.world.Frame(0.03f);
    EXPECT_EQ(f.renderer->cachedTexts(), 2u) << "the old string stays a while";
    // The string now shown is used in each of these frames and must survive, while the one last
    // drawn before them must be let go.
    for (int i = 0; i < 100; ++i) f.world.Frame(0.03f);
    EXPECT_EQ(f.renderer->cachedTexts(), 1u);
}

TEST(RendererTest, AFrameThatWouldDrawWhatIsOnScreenIsSkipped) {
    RenderFixture f;
    f.renderer->SetSkipUnchangedFrames(true);
    SpriteRenderer& red = f.Sprite("red", {1, 2});
    Image& panel = f.Box(*f.canvas, "Panel", {-300, -600}, {200, 200}, kGreen);
    f.world.Boot();
    f.world.Frame(0.03f);
    f.world.Frame(0.03f);
    // The first frame has no earlier picture to match and is drawn; the second finds nothing
    // changed and is the one skipped.
    EXPECT_EQ(f.renderer->framesSkipped(), 1u);
    // Whatever changes what a frame shows draws it: a sprite moving, an image's colour,
    // the sky, a picture lost on screen.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a sprite moved", [&] { red.gameObject().transform.localPosition.x += 0.1f; }},
        {"an image's colour", [&] { panel.color = kBlue; }},
        {"the sky", [&] { f.camera->background = kRed; }},
        {"the picture lost", [&] { f.renderer->Invalidate(); }},
    };
    // The changes add up in one scene. Each round expects one drawn frame, then one skipped, and
    // then compares the kept picture with a drawn one.
    for (const auto& [what, change] : changes) {
        const std::uint64_t before = f.renderer->framesSkipped();
        change();
        f.world.Frame(0.03f);
        EXPECT_EQ(f.renderer->framesSkipped(), before) << what;
        const RgbaImage shown = f.Frame();  // nothing changed since: skipped, the last picture stays
        EXPECT_EQ(f.renderer->framesSkipped(), before + 1) << what << ", then nothing";
        // With skipping off the same unchanged scene is drawn again, which shows whether the
        // picture kept on screen was complete.
        f.renderer->SetSkipUnchangedFrames(false);
        EXPECT_EQ(f.Frame().pixels, shown.pixels) << what << ": the picture kept is the frame drawn afresh";
        f.renderer->SetSkipUnchangedFrames(true);
        // Runs before the next round reads its count, so it does not matter whether this frame is
        // drawn or skipped.
        f.world.Frame(0.03f);
    }
}

// Sprites still being made (here only as frames ask for them): every frame waits for
// those it draws and comes out as it does with the whole atlas, skipping frames or not.
TEST(RendererTest, FramesDrawnWhileTheSpritesAreMadeAreThoseOfTheWholeAtlas) {
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipping unchanged frames" : "drawing every frame");
        RenderFixture whole, fed;
        // The feed gets the atlas scale that belongs to this same frame size, so that its sprites
        // come out at the size they have in the whole atlas and the pixels can be compared
        // exactly.
        fed.renderer->SetSprites(TestSprites(), std::make_unique<SpriteFeed>(TestSprites(), Renderer::AtlasScaleFor(Letterbox(kWidth, kHeight)), nullptr, 0));
        EXPECT_EQ(fed.renderer->spritesToCome(), 3u);
        for (RenderFixture* f : {&whole, &fed}) {
            f->renderer->SetSkipUnchangedFrames(skip);
            f->Sprite("red", {-1, 2});
            f->Box(*f->canvas, "Panel", {0, -300}, {300, 300}, kWhite, "blue");
        }
        EXPECT_EQ(fed.Frame().pixels, whole.Frame().pixels) << "the first frame";
        // Red and blue were drawn, so of the three sprites green is still to come.
        EXPECT_EQ(fed.renderer->spritesToCome(), 1u) << "only the sprites drawn were made";
        // One shown later, behind what is drawn already: the frame waits for it.
        for (RenderFixture* f : {&whole, &fed}) f->Sprite("green", {1, -2}, -1);
        const RgbaImage withGreen = whole.Frame();
        EXPECT_EQ(fed.Frame().pixels, withGreen.pixels) << "a sprite shown later";
        EXPECT_EQ(fed.renderer->spritesToCome(), 0u);
        // Equal pictures could both lack the new sprite, so its colour is checked too. World (1,
        // -2) is canvas (192, -384), at 192 canvas units to a world unit, and the sample lies well
        // inside the square.
        EXPECT_TRUE(Near(RenderFixture::AtCanvas(withGreen, {180, -360}), kGreen));
    }
}

TEST(RendererTest, AnAnimationThatStopsIsSkippedAgain) {
    RenderFixture f;
    f.renderer->SetSkipUnchangedFrames(true);
    SpriteRenderer& red = f.Sprite("red", {0, 0});
    f.world.Boot();
    f.world.Frame(0.03f);
    // Moving frame after frame, each is drawn (summed up as it is drawn, not beforehand).
    for (int i = 0; i < 5; ++i) {
        // 0.05 units are 1.6 pixels, enough for each frame to differ from the one before.
        red.gameObject().transform.localPosition.x += 0.05f;
        f.world.Frame(0.03f);
    }
    EXPECT_EQ(f.renderer->framesSkipped(), 0u);
    // Stopped: the first still frame finds it out, the ones after are not drawn.
    for (int i = 0; i < 4; ++i) f.world.Frame(0.03f);
    // Four still frames less the one still drawn leave three.
    EXPECT_EQ(f.renderer->framesSkipped(), 3u);
    // This still frame is skipped as well, so the PNG holds the picture left by the first still
    // one.
    const RgbaImage shown = f.Frame();
    f.renderer->SetSkipUnchangedFrames(false);
    EXPECT_EQ(f.Frame().pixels, shown.pixels) << "the picture kept is the sprite where it stopped";
    // Moving again, every frame is drawn from the first.
    f.renderer->SetSkipUnchangedFrames(true);
    // Read after skipping is back on, as the base for the three moves: none of them may raise it,
    // even though still frames came just before.
    const std::uint64_t skipped = f.renderer->framesSkipped();
    for (int i = 0; i < 3; ++i) {
        red.gameObject().transform.localPosition.x += 0.05f;
        const RgbaImage moved = f.Frame();
        EXPECT_EQ(f.renderer->framesSkipped(), skipped) << "move " << i;
        EXPECT_NE(moved.pixels, shown.pixels) << "move " << i;
    }
}

TEST(RendererTest, BehindAModalDimOnlyWhatIsAboveItDrawsAFrame) {
    // A sprite that moves every frame behind a full-canvas dim, and a panel over the dim.
    struct Case {
        const char* what;
        float alpha;
        bool swallowsPresses;
        Vec2 size;
        bool movingBehindDraws;
    };
    // The first row meets all the conditions for leaving out what lies behind: the dim's opacity
    // exactly at the limit, presses taken, the full canvas covered. Each of the others gives up
    // one of them, and then a sprite moving behind must cause frames again.
    const Case cases[] = {
            {"a modal panel's dim", CanvasPainter::kModalDimAlpha, true, kCanvasReferenceSize, false},
            {"a light veil", CanvasPainter::kModalDimAlpha - 0.1f, true, kCanvasReferenceSize, true},
            {"a dim that lets presses through", 0.9f, false, kCanvasReferenceSize, true},
            {"a dim over part of the canvas", 0.9f, true, kCanvasReferenceSize - Vec2(10.0f), true},
    };
    for (const Case& c : cases) {
        RenderFixture f;
        f.renderer->SetSkipUnchangedFrames(true);
        SpriteRenderer& behind = f.Sprite("red", {0, 2});
        Image& dim = f.Box(*f.canvas, "Dim", {0, 0}, c.size, WithAlpha(kBlue, c.alpha));
        // This flag is what makes the dim take presses, so that nothing behind it can be reached.
        dim.raycastTarget = c.swallowsPresses;
        Image& panel = f.Box(*f.canvas, "Panel", {0, -600}, {300, 300}, kGreen);
        f.world.Boot();
        f.world.Frame(0.03f);
        // Counted from after the first frame, which has to be drawn in each case. The three moves
        // that follow then give either three skips or none.
        const std::uint64_t before = f.renderer->framesSkipped();
        for (int i = 0; i < 3; ++i) {
            behind.gameObject().transform.localPosition.x += 0.1f;
            f.world.Frame(0.03f);
        }
        EXPECT_EQ(f.renderer->framesSkipped(), before + (c.movingBehindDraws ? 0u : 3u)) << c.what;
        // The panel changing draws the frame whole, the sprite where it is now.
        behind.gameObject().transform.localPosition.x += 0.1f;
        // The sprite has made its fourth move and stands at x = 0.4, while the skipped frames last
        // showed it at 0. Renewing the panel alone would leave the old position showing through
        // the dim, which the comparison of pixels below would catch.
        panel.color = kRed;
        const RgbaImage shown = f.Frame();
        // The same number as before the change, because the frame with the new panel colour was
        // drawn and not skipped.
        EXPECT_EQ(f.renderer->framesSkipped(), before + (c.movingBehindDraws ? 0u : 3u)) << c.what;
        f.renderer->SetSkipUnchangedFrames(false);
        EXPECT_EQ(f.Frame().pixels, shown.pixels) << c.what << ": the frame drawn is the whole picture of its moment";
    }
}

TEST(RendererTest, AScrollListDrawsItsCellsOnlyInsideItsWindow) {
    // A 600 x 600 window (y -300..300) onto a list of five 300-tall cells, scrolled down by
    // 450: cell 0 is out of view above, cell 1 half in view, cells 2 and 3 below it, and
    // cell 4 out of view below. Each cell has a label and a sprite of its own.
    RenderFixture f;
    Image& window = f.Box(*f.canvas, "Window", {0, 0}, {600, 600}, kBlue);
    GameObject& list = f.world.Create("List", &window.gameObject());
    // Anchor and pivot are both the top centre, so a y of 450 lifts the list's top edge from the
    // window's 300 to 750 on the canvas.
    list.MakeRect(RectTransform::Anchored({0.5f, 1.0f}, {0, 450}, {600, 1500}, {0.5f, 1.0f}));
    ScrollView& scroll = window.gameObject().Add<ScrollView>();
    scroll.content = &list;
    for (int i = 0; i < 5; ++i) {
        GameObject& cell = f.world.Create("Cell" + std::to_string(i), &list);
        // Cell i has its top at 750 - 300 * i: cell 1 spans 450 to 150 and is cut at 300, cell 3
        // spans -150 to -450 and is cut at -300.
        cell.MakeRect(RectTransform::Anchored({0.5f, 1.0f}, {0, -300.0f * static_cast<float>(i)}, {600, 300}, {0.5f, 1.0f}));
        cell.Add<Image>().color = kGreen;
        // In cell 1, whose middle is at y = 300, the badge spans 250 to 350 and straddles the
        // window's upper edge. The samples at 280 and 320 read its two halves.
        f.Box(cell, "Badge", {-200, 0}, {100, 100}, kWhite, "red");
        GameObject& label = f.world.Create("Label", &cell);
        label.MakeRect(RectTransform::At({100, 0}, {300, 100}));
        label.Add<Text>().text = "cell " + std::to_string(i);
    }
    // Over the window, outside the list: not clipped by it.
    f.Box(*f.canvas, "Over", {0, 600}, {100, 100}, kRed);
    const RgbaImage frame = f.Frame();

    const struct {
        const char* what;
        Vec2 at;
        Color seen;
    } cases[] = {
        {"cell 0, scrolled out above", {250, 600}, kSky},
        {"the part of cell 1 above the window", {250, 420}, kSky},
        {"the part of cell 1 in view", {250, 200}, kGreen},
        {"cell 1's badge, half in view", {-200, 280}, kRed},
        {"cell 1's badge, the half above the window", {-200, 320}, kSky},
        {"cell 2 in view", {250, 0}, kGreen},
        {"cell 4, below the window", {250, -500}, kSky},
        {"cell 4's badge", {-200, -500}, kSky},
        {"what is drawn after the list is not clipped", {0, 600}, kRed},
    };
    for (const auto& c : cases) EXPECT_TRUE(Near(RenderFixture::AtCanvas(frame, c.at), c.seen)) << c.what;
    // The labels of cells 1 and 3 are cut by the window's edges but still count. Each label has
    // its own string, so none of them share an entry, and those of cells 0 and 4 must not be baked
    // at all.
    EXPECT_EQ(f.renderer->cachedTexts(), 3u) << "only the labels of cells 1 to 3 are drawn";
}

TEST(RendererTest, WindowToCanvasMapsTheLetterboxedFrame) {
    // (window size) -> the frame's top-left and bottom-right corners in window pixels.
    struct Case {
        int width, height;
        Vec2 topLeft, bottomRight;
    };
    // The frame keeps 9 to 16. In 900 x 800 it is 800 * 9 / 16 = 450 wide, leaving bars of 225; in
    // 360 x 1000 it is 360 * 16 / 9 = 640 high, leaving bars of 180.
    const Case cases[] = {
        {180, 320, {0, 0}, {180, 320}},      // exactly portrait
        {900, 800, {225, 0}, {675, 800}},    // wide: bars left and right
        {360, 1000, {0, 180}, {360, 820}},   // tall: bars above and below
    };
    for (const Case& c : cases) {
        const auto renderer = Renderer::CreateOffscreen(c.width, c.height, true);
        auto at = [&](Vec2 p) { return renderer->WindowToCanvas(static_cast<int>(p.x), static_cast<int>(p.y)); };
        // Both corners and the middle are checked, so a wrong scale shows as well as a wrong
        // offset.
        const Vec2 tl = at(c.topLeft), br = at(c.bottomRight), mid = at((c.topLeft + c.bottomRight) * 0.5f);
        EXPECT_NEAR(tl.x, -540.0f, 0.01f) << c.width << "x" << c.height;
        EXPECT_NEAR(tl.y, 960.0f, 0.01f);
        EXPECT_NEAR(br.x, 540.0f, 0.01f);
        EXPECT_NEAR(br.y, -960.0f, 0.01f);
        EXPECT_NEAR(mid.x, 0.0f, 0.01f);
        EXPECT_NEAR(mid.y, 0.0f, 0.01f);
        // The way back must land on the same corner, bars included, so that the two mappings stay
        // inverse to each other.
        const Vec2 back = renderer->CanvasToWindow({540.0f, -960.0f});
        EXPECT_NEAR(back.x, c.bottomRight.x, 0.01f);
        EXPECT_NEAR(back.y, c.bottomRight.y, 0.01f);
    }
}

TEST(RendererTest, LetterboxBarsAreBlackAndTheFrameHasTheSky) {
    // In this window the bars are 225 pixels wide, so columns 10 and 890 lie in them and 450 is
    // the middle of the frame. Pixels are read directly, because AtCanvas does not allow for bars.
    RenderFixture f(true, 900, 800);
    const RgbaImage frame = f.Frame();
    EXPECT_TRUE(Near(frame.At(10, 400), Color{0, 0, 0, 1}));
    EXPECT_TRUE(Near(frame.At(890, 400), Color{0, 0, 0, 1}));
    EXPECT_TRUE(Near(frame.At(450, 400), kSky));
}

TEST(RendererTest, HouseAdsAreDrawnAndTakePressesWhereTheyAre) {
    RenderFixture f;
    // Loads finish at the first update, and an interstitial can be closed after 3 seconds. The
    // test moves this clock itself through Update, apart from the world's frames.
    SimulatedAdNetwork ads(SimulatedAdNetworkDef{.loadDelaySeconds = 0.0f, .interstitialClosableAfter = 3.0f});
    f.renderer->SetAdNetwork(&ads);
    EXPECT_EQ(f.renderer->AdOverlayHit({0, 900}), AdTarget::None);

    const BannerId banner = ads.CreateBanner("banner", ads.PortraitAnchoredAdaptiveBannerSize(411), AdPosition::Top, {});
    ads.LoadAd(banner, AdRequest::Builder().Build());
    // The load completes in an update, so the banner can be on screen only after this call. The
    // same holds for the interstitial below, which is updated before it is shown.
    ads.Update(0.1f);
    ASSERT_TRUE(ads.VisibleBanner().has_value());
    // The canvas ends at y = 960, so this point is 20 units below the top edge, where the banner
    // is anchored.
    EXPECT_EQ(f.renderer->AdOverlayHit({0, 940}), AdTarget::Banner);
    EXPECT_EQ(f.renderer->AdOverlayHit({0, 0}), AdTarget::None);
    const RgbaImage withBanner = f.Frame();
    EXPECT_FALSE(Near(RenderFixture::AtCanvas(withBanner, {0, 940}), kSky));
    EXPECT_TRUE(Near(RenderFixture::AtCanvas(withBanner, {0, 0}), kSky));

    const InterstitialId inter = ads.CreateInterstitial("inter", {});
    ads.LoadAd(inter, AdRequest::Builder().Build());
    ads.Update(0.1f);
    ads.Show(inter);
    ASSERT_TRUE(ads.InterstitialOnScreen().has_value());
    // Comes to (444, 864), 96 units in from the top and right edges. The same point is asked three
    // times below and belongs in turn to the ad's body, its close button and the banner.
    const Vec2 close(540 - 36 - 60, 960 - 36 - 60);
    EXPECT_EQ(f.renderer->AdOverlayHit(close), AdTarget::InterstitialBody) << "no close button yet";
    EXPECT_EQ(f.renderer->AdOverlayHit({0, 940}), AdTarget::InterstitialBody) << "the full-screen ad covers the banner";
    // Takes the ad past its 3 seconds, so the press that hit the body before now hits the close
    // button.
    ads.Update(3.5f);
    EXPECT_EQ(f.renderer->AdOverlayHit(close), AdTarget::InterstitialClose);
    // The centre still showed the sky while only the banner was up, so a change here comes from
    // the full-screen ad.
    EXPECT_FALSE(Near(RenderFixture::AtCanvas(f.Frame(), {0, 0}), kSky)) << "the ad covers the game";
    EXPECT_TRUE(ads.CloseInterstitial());
    EXPECT_EQ(f.renderer->AdOverlayHit(close), AdTarget::Banner) << "back to the banner under it";
}

}  // namespace
}  // namespace pt
