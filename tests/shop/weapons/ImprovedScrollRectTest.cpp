// The frame-counted scroll list, driven through the engine's own pointer path: drags
// move it, a fling glides in whole units and stops, the ends hold, and a resize clamps.
#include "shop/weapons/ImprovedScrollRect.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace pt {
namespace {

// Checks the list's arithmetic through direct calls, and its behaviour by building a canvas, a
// window and a list in a World and running it frame by frame. A test places the list, queues input
// or calls the scroll, and reads the list's anchored y back. The range D is the list's height
// minus the window's, 2000 for the default list: y = 0 shows the top and y = D the bottom. Each
// fixture owns its world, so cases with their own fixture share no state.
constexpr float kFrame = 1.0f / 30.0f;

// Counts the list's value-changed events.
class ChangeCounter final : public Component {
public:
    std::string_view TypeName() const override { return "ChangeCounter"; }
    const OperationTable* Ops() const override {
        // The fixture binds its listener by the string "Changed", so this table must keep an entry
        // of that name. It is static because the caller receives a pointer to it.
        static const Operations<ChangeCounter> ops{{"Changed", &ChangeCounter::Changed}};
        return &ops;
    }
    void Changed() { ++count; }
    int count = 0;
};

// A 1000-tall window onto a list of `listHeight`, anchored to the window's top.
struct ScrollRectFixture {
    explicit ScrollRectFixture(float listHeight = 3000.0f) {
        GameObject& canvas = world.Create("canvas");
        canvas.MakeRect(RectTransform::Fill());
        canvas.Add<Canvas>();
        window = &world.Create("window", &canvas);
        window->MakeRect(RectTransform::At({0, 0}, {800, 1000}));
        window->Add<Image>();
        list = &world.Create("list", window);
        // Anchor and pivot are both the top centre, so y = 0 lines up the two top edges and a
        // larger y slides the list up, towards its bottom.
        list->MakeRect(RectTransform::Anchored({0.5f, 1.0f}, {0, 0}, {800, listHeight}, {0.5f, 1.0f}));
        scroll = &window->Add<ImprovedScrollRect>();
        scroll->viewport = window;
        scroll->content = list;
        counter = &window->Add<ChangeCounter>();
        scroll->onValueChanged.push_back({counter, "Changed", {}});
        world.Boot();
        // A frame has already run when a test starts, so tests compare the counter with a value
        // read beforehand, not with zero.
        world.Frame(kFrame);
    }
    float Y() const { return list->rect()->anchoredPosition.y; }
    // Writes the rect directly, bypassing the scroll's own clamp and event, so a test can put the
    // list in place before it acts.
    void SetY(float y) { list->rect()->anchoredPosition.y = y; }
    void Pointer(PointerPhase phase, float y) {
        // One event a frame: the distance between two calls is one frame's movement.
        world.QueuePointer({phase, {0.0f, y}});
        world.Frame(kFrame);
    }

    World world;
    GameObject* window = nullptr;
    GameObject* list = nullptr;
    ImprovedScrollRect* scroll = nullptr;
    ChangeCounter* counter = nullptr;
};

TEST(ImprovedScrollRectTest, TheReleaseSpeedIsTheWindowsSumOverItsFullLength) {
    const struct {
        std::vector<float> offsets;
        float velocity;
    } cases[] = {
        {{10, 10, 10, 10}, 10.0f},
        {{4, 6, 12, 18}, 10.0f},
        {{40}, 10.0f},  // fewer movements are still divided by 4
        {{-8, -8}, -4.0f},
        {{}, 0.0f},
    };
    // 4 + 6 + 12 + 18 = 40 over a length of 4 gives 10, and -8 - 8 = -16 gives -4.
    for (const auto& c : cases) EXPECT_FLOAT_EQ(ImprovedScrollRect::ReleaseVelocity(c.offsets, 4), c.velocity);
}

TEST(ImprovedScrollRectTest, AGlideLosesItsShareInWholeUnitsUntilItStops) {
    const struct {
        float release;
        std::vector<float> moves;  // one per late tick, ending in the stop
    } cases[] = {
        {10.0f, {8, 6, 5, 4, 3, 2, 1, 0}},
        {-10.0f, {-8, -6, -5, -4, -3, -2, -1, 0}},
        {1.0f, {0}},
        {1.2f, {1, 0}},
    };
    for (const auto& c : cases) {
        float v = c.release;
        std::vector<float> moves;
        // The step comes before the check, so a release that stops at once, such as 1.0, still
        // records its 0.
        do {
            // A tick keeps 1 - 0.135 of the speed and cuts the fraction towards zero: 10 gives
            // 8.65, so 8; 8 gives 6.92, so 6; 1 gives 0.865, so 0, which ends the glide.
            v = ImprovedScrollRect::Decelerate(v, 0.135f);
            moves.push_back(v);
        } while (v != 0.0f);
        EXPECT_EQ(moves, c.moves) << "released at " << c.release;
    }
}

TEST(ImprovedScrollRectTest, AFlingOfFortyGlidesEightSixFiveFourThreeTwoOneThenStops) {
    ScrollRectFixture f;
    f.SetY(500.0f);
    // The press stops nothing (there is no glide yet); the drag starts once the finger has
    // moved past the engine's threshold, and catches up with it; the last four movements
    // are 10 each.
    f.Pointer(PointerPhase::Down, 0.0f);
    for (float y : {30.0f, 40.0f, 50.0f, 60.0f}) f.Pointer(PointerPhase::Move, y);
    EXPECT_FLOAT_EQ(f.Y(), 560.0f) << "the list follows the finger from the press";
    // The release counts as the fourth movement of 10 and pushes the first jump of 30 out of the
    // window. With that jump still inside, the speed would be (30 + 10 + 10 + 10) / 4 = 15 instead
    // of 10.
    f.Pointer(PointerPhase::Up, 70.0f);
    std::vector<float> moves{f.Y() - 570.0f};  // the release moved 10, its late tick glides
    // Seven frames finish the glide; the eighth shows that the list stays at rest.
    for (int i = 0; i < 8; ++i) {
        const float before = f.Y();
        f.world.Frame(kFrame);
        moves.push_back(f.Y() - before);
    }
    EXPECT_EQ(moves, (std::vector<float>{8, 6, 5, 4, 3, 2, 1, 0, 0}));
    EXPECT_FLOAT_EQ(f.scroll->velocity, 0.0f);
}

TEST(ImprovedScrollRectTest, AFingerOnAGlidingListStopsIt) {
    ScrollRectFixture f;
    f.SetY(500.0f);
    f.scroll->velocity = 60.0f;
    f.world.Frame(kFrame);
    // Without a glide under way, the checks below would pass for a list that never moved.
    ASSERT_GT(f.Y(), 500.0f);
    f.Pointer(PointerPhase::Down, 0.0f);
    const float held = f.Y();
    f.world.Frame(kFrame);
    EXPECT_FLOAT_EQ(f.Y(), held);
    EXPECT_FLOAT_EQ(f.scroll->velocity, 0.0f);
}

TEST(ImprovedScrollRectTest, MovesStayWithinTheRangeAndEveryMoveIsAnnounced) {
    const struct {
        const char* what;
        float listHeight;
        float from;
        float by;
        float to;
    } cases[] = {
        {"within the range", 3000.0f, 500.0f, 300.0f, 800.0f},
        {"past the top", 3000.0f, 100.0f, -300.0f, 0.0f},
        {"past the bottom", 3000.0f, 1900.0f, 300.0f, 2000.0f},
        {"a list that fits does not move (D = 0)", 800.0f, 0.0f, 300.0f, 0.0f},
        {"a list exactly as tall as its window (D = 0)", 1000.0f, 0.0f, -50.0f, 0.0f},
    };
    for (const auto& c : cases) {
        ScrollRectFixture f(c.listHeight);
        f.SetY(c.from);
        const int before = f.counter->count;
        // The target is clamped to 0..D: 1900 + 300 = 2200 stops at 2000, and 100 - 300 = -200
        // stops at 0. No frame runs afterwards, so both the move and the event must happen inside
        // the call.
        f.scroll->OffsetContent(c.by);
        EXPECT_FLOAT_EQ(f.Y(), c.to) << c.what;
        EXPECT_EQ(f.counter->count, before + 1) << c.what << ": announced even when nothing moved";
    }
}

TEST(ImprovedScrollRectTest, TheNormalisedPositionReadsAndWritesTopAsOneAndBottomAsZero) {
    const struct {
        float write;
        float y;
        float read;
    } cases[] = {{1.0f, 0.0f, 1.0f}, {0.0f, 2000.0f, 0.0f}, {0.25f, 1500.0f, 0.25f}, {1.5f, 0.0f, 1.0f}, {-1.0f, 2000.0f, 0.0f}};
    for (const auto& c : cases) {
        ScrollRectFixture f;
        f.SetY(1000.0f);
        // The position runs against y: y = (1 - position) x D, so 0.25 gives 0.75 x 2000 = 1500.
        // Values outside 0..1 end at the nearer end.
        f.scroll->SetVerticalNormalizedPosition(c.write);
        EXPECT_FLOAT_EQ(f.Y(), c.y) << "wrote " << c.write;
        EXPECT_FLOAT_EQ(f.scroll->verticalNormalizedPosition(), c.read) << "wrote " << c.write;
    }
    ScrollRectFixture fits(800.0f);
    EXPECT_FLOAT_EQ(fits.scroll->verticalNormalizedPosition(), 0.0f) << "D = 0 reads 0";
    // An 800 list in a 1000 window gives 0, not -200.
    EXPECT_FLOAT_EQ(fits.scroll->CaculateDeltaSize(), 0.0f);

    ScrollRectFixture same;
    const int before = same.counter->count;
    // A new fixture stands at y = 0, which already reads 1. Unlike OffsetContent, this setter is
    // silent when nothing changes.
    same.scroll->SetVerticalNormalizedPosition(1.0f);
    EXPECT_EQ(same.counter->count, before) << "no event when the position stays";
    same.scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_EQ(same.counter->count, before + 1);
}

TEST(ImprovedScrollRectTest, AResizeMovesNothingByItselfButClampsAtTheNextLateTick) {
    ScrollRectFixture f;
    f.SetY(2000.0f);  // the bottom shown
    f.window->rect()->sizeDelta.y = 1500.0f;
    EXPECT_FLOAT_EQ(f.Y(), 2000.0f);
    // The range is now 3000 - 1500 = 1500, so the late tick pulls y back from 2000.
    f.world.Frame(kFrame);
    EXPECT_FLOAT_EQ(f.Y(), 1500.0f) << "clamped into the new range";
    EXPECT_EQ(f.scroll->viewportOld, Vec2(800.0f, 1500.0f));
}

TEST(ImprovedScrollRectTest, TheWheelAndThePageKeysMoveThroughTheSameWindow) {
    ScrollRectFixture f;
    f.SetY(1000.0f);
    const struct {
        float notches;
        int pages;
        float y;
    } steps[] = {
        {1.0f, 0, 880.0f},   // rolled away from the player: towards the top
        {-2.0f, 0, 1120.0f},
        {0.0f, -1, 2000.0f},  // Page Down, clamped at the bottom
        {0.0f, 1, 1000.0f},   // Page Up: a viewport's height
    };
    // The steps share one list, so their order matters. A notch is 120 units: 1000 - 120 = 880,
    // then 880 + 240 = 1120. Page Down asks for 1120 + 1000 = 2120 and is held at 2000.
    for (const auto& s : steps) {
        f.world.QueuePointer({PointerPhase::Scroll, {0.0f, 0.0f}, s.notches, s.pages});
        f.world.Frame(kFrame);
        EXPECT_FLOAT_EQ(f.Y(), s.y) << s.notches << " notches, " << s.pages << " pages";
    }
}

}  // namespace
}  // namespace pt
