#include "platform/ui/ScrollView.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace pt {
namespace {

constexpr float kScrollFrame = 1.0f / 30.0f;
constexpr float kRange = 2000.0f;  // a 3000-tall list in a 1000-tall window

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

    World world;
    GameObject* list = nullptr;
    ScrollView* scroll = nullptr;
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

}  // namespace
}  // namespace pt
