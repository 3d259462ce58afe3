#include "platform/ui/ScrollView.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiLayout.h"

namespace pt {
namespace {

constexpr float kScrollFrame = 1.0f / 30.0f;
constexpr float kRange = 2000.0f;  // a 3000-tall list in a 1000-tall window
constexpr float kCellHeight = 200.0f;
constexpr int kCells = 15;

// Remembers which cell's button was tapped, by the argument each cell's button is bound with.
class CellTaps final : public Component {
public:
    std::string_view TypeName() const override { return "CellTaps"; }
    const OperationTable* Ops() const override {
        static const Operations<CellTaps> ops{{"Tapped", &CellTaps::Tapped}};
        return &ops;
    }
    void Tapped(int cell) { taps.push_back(cell); }
    std::vector<int> taps;
};

// A shop list: a window with a tall list anchored to its top.
class ScrollViewTest : public testing::Test {
protected:
    ScrollViewTest() {
        GameObject& canvas = world.Create("canvas");
        canvas.Add<Canvas>();
        GameObject& window = world.Create("window", &canvas);
        window.MakeRect(RectTransform::At({0, 0}, {800, 1000}));
        window.Add<Image>();
        list = &world.Create("list", &window);
        list->MakeRect(RectTransform::Anchored({0.5f, 1.0f}, {0, 0}, {800, 3000}, {0.5f, 1.0f}));
        scroll = &window.Add<ScrollView>();
        scroll->content = list;
        taps = &window.Add<CellTaps>();
        // Fifteen cells down the list, each a button bound to its own number.
        for (int i = 0; i < kCells; ++i) {
            GameObject& cell = world.Create("cell" + std::to_string(i), list);
            cell.MakeRect(RectTransform::Anchored({0.5f, 1.0f}, {0, -kCellHeight * static_cast<float>(i)}, {800, kCellHeight}, {0.5f, 1.0f}));
            cell.Add<Image>();
            cell.Add<Button>().onClick.push_back({taps, "Tapped", i});
        }
        world.Boot();
    }

    float Y() const { return list->rect()->anchoredPosition.y; }
    void Pointer(PointerPhase phase, float y) {
        world.QueuePointer({phase, {0.0f, y}});
        world.Frame(kScrollFrame);
    }
    // Presses, moves past the drag threshold, then drags `by` in `steps` frames.
    void Drag(float from, float by, int steps) {
        Pointer(PointerPhase::Down, from);
        Pointer(PointerPhase::Move, from + 30.0f);
        for (int i = 1; i <= steps; ++i) Pointer(PointerPhase::Move, from + 30.0f + by * static_cast<float>(i) / static_cast<float>(steps));
    }
    void Settle() {
        for (int i = 0; i < 120; ++i) world.Frame(kScrollFrame);
    }

    void Tap(float y) {
        Pointer(PointerPhase::Down, y);
        Pointer(PointerPhase::Up, y);
    }

    World world;
    GameObject* list = nullptr;
    ScrollView* scroll = nullptr;
    CellTaps* taps = nullptr;
};

TEST_F(ScrollViewTest, ADragMovesTheListAndAFlingGlidesOnThenStops) {
    world.time.timeScale = 0.0f;  // a paused game: the menus still scroll
    Drag(-300.0f, 300.0f, 5);
    EXPECT_FLOAT_EQ(Y(), 300.0f) << "the list follows the finger from where the drag began";
    EXPECT_GT(scroll->velocity.y, 0.0f);
    Pointer(PointerPhase::Up, 0.0f);
    const float released = Y();
    world.Frame(kScrollFrame);
    EXPECT_GT(Y(), released) << "it glides on";
    Settle();
    EXPECT_EQ(scroll->velocity.y, 0.0f);
    const float rest = Y();
    EXPECT_GT(rest, released + 100.0f);
    EXPECT_LE(rest, kRange);
    world.Frame(kScrollFrame);
    EXPECT_EQ(Y(), rest) << "and stops";
}

TEST_F(ScrollViewTest, TheListNeverRestsPastAnEnd) {
    const struct {
        float elasticity;
        float pull;  // finger movement from the top: down past the top, or up past the bottom
        float end;
        float past;  // how far the finger went past that end
    } cases[] = {{0.1f, -600.0f, 0.0f, 600.0f},
                 {0.0f, -600.0f, 0.0f, 600.0f},
                 {0.1f, 4000.0f, kRange, 2000.0f},
                 {0.0f, 4000.0f, kRange, 2000.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.elasticity << " " << c.pull);
        scroll->elasticity = c.elasticity;
        scroll->SetVerticalNormalizedPosition(1.0f);
        Drag(0.0f, c.pull, 10);
        const float overshoot = std::abs(Y() - c.end);
        if (c.elasticity > 0.0f) {
            EXPECT_GT(overshoot, 0.0f) << "pulled against the rubber band";
            EXPECT_LT(overshoot, c.past / 2.0f) << "far less than the finger went past";
        } else {
            EXPECT_NEAR(overshoot, 0.0f, 1e-2f);
        }
        Pointer(PointerPhase::Up, 0.0f);
        Settle();
        EXPECT_NEAR(Y(), c.end, 1.0f);
    }
}

TEST_F(ScrollViewTest, TheNormalizedPositionRoundTrips) {
    const struct {
        float set, read, y;
    } cases[] = {{1.0f, 1.0f, 0.0f}, {0.25f, 0.25f, 1500.0f}, {0.0f, 0.0f, kRange}, {1.5f, 1.0f, 0.0f}, {-1.0f, 0.0f, kRange}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        scroll->SetVerticalNormalizedPosition(c.set);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.read, 1e-5f);
        EXPECT_NEAR(Y(), c.y, 1e-2f);
    }

    list->rect()->sizeDelta.y = 600.0f;  // a short list fits: it sits at the top
    world.Frame(kScrollFrame);
    Settle();
    EXPECT_NEAR(Y(), 0.0f, 1.0f);
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollViewTest, AListThatDoesNotScrollIgnoresDrags) {
    scroll->vertical = false;
    Drag(0.0f, 400.0f, 4);
    Pointer(PointerPhase::Up, 0.0f);
    Settle();
    EXPECT_EQ(Y(), 0.0f);
}

TEST_F(ScrollViewTest, OnlyTheCellsInsideTheWindowTakeTaps) {
    // The window spans y -500..500. Scrolled down by 300, the list's top is at 800: cell
    // 0 (800..600) is out of view above, cell 1 (600..400) half in view, cell 4 at 0..-200.
    list->rect()->anchoredPosition.y = 300.0f;
    const struct {
        const char* what;
        float y;
        std::vector<int> taps;
    } cases[] = {
        {"a cell in view", -100.0f, {4}},
        {"the part of a cell still in view", 450.0f, {1}},
        {"the part of that cell scrolled out above", 550.0f, {}},
        {"a cell below the window, not yet scrolled in", -700.0f, {}},
    };
    for (const auto& c : cases) {
        taps->taps.clear();
        Tap(c.y);
        EXPECT_EQ(taps->taps, c.taps) << c.what;
        EXPECT_EQ(world.HitTest({0.0f, c.y}).element == nullptr, c.taps.empty()) << c.what;
    }
}

TEST_F(ScrollViewTest, TheWheelAndThePageKeysStepTheListAndStopAtTheEnds) {
    const struct {
        float notches;
        int pages;
        float y;
    } steps[] = {
        {-1.0f, 0, 120.0f},  // rolled towards the player: further down the list
        {-2.0f, 0, 360.0f},
        {1.0f, 0, 240.0f},
        {5.0f, 0, 0.0f},  // stops at the top
        {0.0f, -1, 1000.0f},
        {0.0f, -3, kRange},  // and at the bottom
        {0.0f, 1, kRange - 1000.0f},
    };
    for (const auto& s : steps) {
        world.QueuePointer({PointerPhase::Scroll, {0.0f, 0.0f}, s.notches, s.pages});
        world.Frame(kScrollFrame);
        EXPECT_NEAR(Y(), s.y, 1e-2f) << s.notches << " notches, " << s.pages << " pages";
    }
}

TEST_F(ScrollViewTest, AFingerOnAGlidingListStopsItAndATapStillReachesTheCell) {
    scroll->velocity.y = 2000.0f;
    world.Frame(kScrollFrame);
    ASSERT_GT(Y(), 0.0f);
    // Where cell 2 is now.
    const float at = ui::RectOf(*list->children()[2]).center().y;
    Tap(at);
    const float stopped = Y();
    Settle();
    EXPECT_NEAR(Y(), stopped, 1e-3f);
    EXPECT_EQ(taps->taps, std::vector<int>{2});
}

TEST_F(ScrollViewTest, AHiddenListKeepsItsPlaceAndDoesNotGlideOnUnseen) {
    Drag(-300.0f, 300.0f, 5);
    Pointer(PointerPhase::Up, 0.0f);
    const float released = Y();
    list->parent()->SetActive(false);
    for (int i = 0; i < 30; ++i) world.Frame(kScrollFrame);
    list->parent()->SetActive(true);
    world.Frame(kScrollFrame);
    EXPECT_NEAR(Y(), released, 1e-3f);
    EXPECT_EQ(scroll->velocity.y, 0.0f);
}

}  // namespace
}  // namespace pt
