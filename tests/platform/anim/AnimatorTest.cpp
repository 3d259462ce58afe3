/*
 * Plays short clips on small scenes and checks the poses they set and the events they fire. A clip
 * made with ClipBuilder is handed to the Animator, started by Play or as the default state, and
 * advanced by World::Frame. Its tracks write to the object or to children found by path, and its
 * events call operations of Script, on the same object, by name. Script logs each call with the
 * clip time, and the tests compare that log. The tests that play a clip boot the world first.
 */
#include "platform/anim/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/ui/Image.h"

namespace pt {
namespace {

constexpr float kAnimFrame = 1.0f / 30.0f;

// The script an animation's events call: it writes down each call with the clip time.
class Script : public Component {
public:
    std::string_view TypeName() const override { return "Script"; }
    const OperationTable* Ops() const override {
        static const Operations<Script> ops{
            {"Mark", &Script::Mark}, {"Hide", &Script::Hide}, {"Again", &Script::Again}, {"Switch", &Script::Switch}};
        return &ops;
    }
    void Mark(int n) { Log("mark" + std::to_string(n)); }
    void Hide() {
        Log("hide");
        gameObject().SetActive(false);
    }
    // Restarts the clip the first time only.
    void Again() {
        Log("again");
        // Play is called here from within the animator's own event handling. Without the count the
        // clip would go back at 0.1 s each time and its last event would never come.
        if (restarts_++ == 0) gameObject().Get<Animator>()->Play(gameObject().Get<Animator>()->currentState());
    }
    // Replaces the playing clip with one of the same name, then plays another.
    void Switch() {
        Log("switch");
        Animator& a = *gameObject().Get<Animator>();
        // This replaces the very clip whose event is being handled, so the animator must not go on
        // reading the old clip's events after the handler returns.
        a.AddClip(ClipBuilder(std::string(a.currentState()), 1.0f).Build());
        a.Play("other");
    }

    struct Call {
        std::string what;
        float at;  // clip time when it ran
    };
    std::vector<Call> calls;
    std::vector<std::string> Whats() const {
        std::vector<std::string> out;
        for (const Call& c : calls) out.push_back(c.what);
        return out;
    }

private:
    void Log(std::string what) {
        const Animator& a = *gameObject().Get<Animator>();
        // normalizedTime() counts in clip lengths, not seconds, so a test multiplies by the
        // length: 0.5 in a clip of 0.3 s is 0.15 s.
        calls.push_back({std::move(what), a.normalizedTime()});
    }
    int restarts_ = 0;
};

class AnimatorTest : public testing::Test {
protected:
    AnimatorTest() : object(world.Create("object")), animator(object.Add<Animator>()), script(object.Add<Script>()) {}

    void Run(float seconds, float step) {
        // The margin absorbs the rounding of the summed steps: 30 additions of 1/30 may end just
        // under 1, which would otherwise cost an extra frame.
        for (float t = 0.0f; t < seconds - 1e-4f; t += step) world.Frame(step);
    }

    // Must stay ahead of the references below: members are initialised in the order they are
    // declared, and object is created from world.
    World world;
    GameObject& object;
    Animator& animator;
    Script& script;
    using Names = std::vector<std::string>;
};

TEST(AnimationClipTest, TracksInterpolateBetweenTheirKeys) {
    // A key's ease shapes the stretch from that key to the next, so 0 to 1 is linear and 1 to 3
    // smooth. At 1.5 the share is 0.25, smoothed to 3 * 0.0625 - 2 * 0.015625 = 0.15625, which
    // gives x = 10 + 10 * 0.15625 = 11.5625.
    Track slide{"", AnimProperty::LocalPosition, {{0.0f, {0, 0, 0, 0}, Ease::Linear}, {1.0f, {10, -10, 0, 0}, Ease::Smooth}, {3.0f, {20, 0, 0, 0}}}};
    // An Active track is not blended: a key's value takes effect exactly at its time and lasts
    // until the next key.
    Track shown{"", AnimProperty::Active, {{0.0f, {0, 0, 0, 0}}, {0.5f, {1, 0, 0, 0}}, {1.0f, {0, 0, 0, 0}}}};
    const struct {
        float time;
        float x, y;  // slide
        float active;
    } cases[] = {
        {-1.0f, 0.0f, 0.0f, 0.0f},  // before the first key: its value
        {0.0f, 0.0f, 0.0f, 0.0f},   {0.25f, 2.5f, -2.5f, 0.0f},  // linear
        {0.5f, 5.0f, -5.0f, 1.0f},  {1.0f, 10.0f, -10.0f, 0.0f},
        {1.5f, 11.5625f, -8.4375f, 0.0f},  // smooth: a quarter of the way is 15.625 % of the change
        {2.0f, 15.0f, -5.0f, 0.0f},        // smooth: halfway is halfway
        {3.0f, 20.0f, 0.0f, 0.0f},  {4.0f, 20.0f, 0.0f, 0.0f},  // after the last key: its value
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_NEAR(slide.Sample(c.time).x, c.x, 1e-4f);
        EXPECT_NEAR(slide.Sample(c.time).y, c.y, 1e-4f);
        EXPECT_EQ(shown.Sample(c.time).x, c.active) << "held from key to key";
    }
}

TEST_F(AnimatorTest, TheClipDrivesItsObjectAndItsChildren) {
    GameObject& panel = world.Create("Panel", &object);
    GameObject& title = world.Create("Title", &panel);
    title.MakeRect();
    Image& image = title.Add<Image>();
    GameObject& badge = world.Create("Badge", &panel);
    // An empty path means the animator's own object, and the others lead down through child names.
    // The path that matches no child must be passed over without disturbing the other tracks.
    animator.AddClip(ClipBuilder("show", 1.0f)
                         .Scale("", {{0.0f, {0, 0, 1}}, {1.0f, {2, 2, 1}}})
                         .EulerZ("Panel", {{0.0f, 0.0f}, {1.0f, 90.0f}})
                         .Anchored("Panel/Title", {{0.0f, {0, -100}}, {1.0f, {0, 100}}})
                         .Alpha("Panel/Title", {{0.0f, 0.0f}, {1.0f, 1.0f}})
                         .Fill("Panel/Title", {{0.0f, 0.0f}, {1.0f, 1.0f}})
                         .Active("Panel/Badge", {{0.0f, false}, {0.5f, true}})
                         .Position("No/Such/Child", {{0.0f, {1, 1, 1}}})
                         .Build());
    image.color = Rgb(0xFF8800);
    world.Boot();
    animator.Play("show");
    // Shown late in a frame, it is drawn as the clip starts, not in its resting pose.
    EXPECT_EQ(object.transform.localScale.x, 0.0f) << "the first pose at once";
    EXPECT_EQ(image.color.a, 0.0f);
    // Two frames of 0.125 s reach a quarter of the clip: the scale is 2 * 0.25 = 0.5, the anchored
    // y is -100 + 200 * 0.25 = -50, and the badge is still before its key at 0.5.
    Run(0.25f, 0.125f);
    EXPECT_NEAR(object.transform.localScale.x, 0.5f, 1e-5f);
    EXPECT_NEAR(panel.transform.localEulerAngles().z, 22.5f, 1e-3f);
    EXPECT_NEAR(title.rect()->anchoredPosition.y, -50.0f, 1e-3f);
    EXPECT_NEAR(image.color.a, 0.25f, 1e-5f);
    EXPECT_EQ(image.color.g, Rgb(0xFF8800).g) << "a fade keeps the colour";
    EXPECT_NEAR(image.fillAmount, 0.25f, 1e-5f);
    EXPECT_FALSE(badge.activeSelf());
    // Runs on to 1.25 s, past the end of a clip that does not loop, so the time must stop at 1.
    Run(1.0f, 0.125f);
    EXPECT_TRUE(badge.activeSelf());
    EXPECT_FALSE(animator.isPlaying());
    EXPECT_EQ(animator.normalizedTime(), 1.0f);
    EXPECT_NEAR(object.transform.localScale.x, 2.0f, 1e-5f) << "holds the last pose";
}

TEST_F(AnimatorTest, EachEventFiresOnceAtItsTimeWhateverTheStep) {
    // Events at the start, in the middle and at the very end.
    animator.AddClip(ClipBuilder("hit", 0.3f).Event(0.3f, "Mark", 3).Event(0.0f, "Mark", 0).Event(0.15f, "Mark", 1).Build());
    world.Boot();
    // With 1/30 the events fall in separate frames, with 0.25 the first two share one, and with
    // 1/3 a single step passes all three and must still fire them in order of time, though they
    // were added out of order.
    for (float step : {kAnimFrame, 0.25f, 1.0f / 3.0f}) {
        SCOPED_TRACE(step);
        script.calls.clear();
        animator.Play("hit");
        Run(1.0f, step);
        EXPECT_EQ(script.Whats(), (Names{"mark0", "mark1", "mark3"}));
        if (step == kAnimFrame) {
            // Each fires in the advance that reaches its time, not a frame later.
            ASSERT_EQ(script.calls.size(), 3U);
            EXPECT_LT(script.calls[0].at * 0.3f, kAnimFrame + 1e-4f);
            EXPECT_GE(script.calls[1].at * 0.3f, 0.15f - 1e-4f);
            EXPECT_LT(script.calls[1].at * 0.3f, 0.15f + kAnimFrame);
        }
    }
}

TEST_F(AnimatorTest, SpeedScalesTimeAndALoopFiresItsEventsEveryLoop) {
    animator.AddClip(ClipBuilder("spin", 0.2f, true).Event(0.05f, "Mark", 1).Build());
    animator.defaultState = "spin";
    world.Boot();
    EXPECT_TRUE(animator.isPlaying()) << "the default state plays from the start";
    Run(1.0f, kAnimFrame);
    EXPECT_EQ(script.calls.size(), 5U);
    // For a loop the time is not wrapped back: 1 s of a 0.2 s clip reads as 5 lengths.
    EXPECT_NEAR(animator.normalizedTime(), 5.0f, 1e-3f);

    script.calls.clear();
    animator.speed = 0.5f;
    animator.Play("spin");
    Run(1.0f, kAnimFrame);
    EXPECT_EQ(script.calls.size(), 3U) << "0.5 s of clip time: passes at 0.05, 0.25 and 0.45";
    EXPECT_NEAR(animator.normalizedTime(), 2.5f, 1e-3f);

    script.calls.clear();
    animator.speed = 2.0f;
    // The clip stands at 0.5 s and moves to about 1.167 s, so the passes at 0.65, 0.85 and 1.05
    // fall within the step.
    world.Frame(1.0f / 3.0f);  // 0.67 s of clip time in one step: three loops pass 0.05
    EXPECT_EQ(script.calls.size(), 3U);

    animator.speed = 0.0f;
    script.calls.clear();
    Run(1.0f, kAnimFrame);
    EXPECT_TRUE(script.calls.empty()) << "speed 0 holds";
}

TEST(AnimatorHandlerTest, AHandlerMayRestartHideOrReplaceTheClip) {
    using Names = std::vector<std::string>;
    const struct {
        const char* clip;
        float step;
        Names expected;
    } cases[] = {
        {"restart", kAnimFrame, {"mark0", "again", "mark0", "again", "mark2"}},
        {"restart", 1.0f / 3.0f, {"mark0", "again", "mark0", "again", "mark2"}},
        {"hide", kAnimFrame, {"hide"}},
        {"hide", 1.0f / 3.0f, {"hide"}},
        {"switch", kAnimFrame, {"switch", "mark5"}},
        {"switch", 1.0f / 3.0f, {"switch", "mark5"}},
    };
    // The long step passes a whole clip at once, so the handler cuts in while later events are
    // already due. After the hide, mark9 must not follow; after the switch, the old clip's mark9
    // at the same 0.1 s is dropped and other starts with mark5. Each case has its own world
    // because Script remembers its restarts.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.clip) + " " + std::to_string(c.step));
        World local;
        GameObject& o = local.Create("o");
        Animator& a = o.Add<Animator>();
        Script& s = o.Add<Script>();
        a.AddClip(ClipBuilder("restart", 0.2f).Event(0.0f, "Mark", 0).Event(0.1f, "Again").Event(0.2f, "Mark", 2).Build());
        a.AddClip(ClipBuilder("hide", 0.2f).Event(0.1f, "Hide").Event(0.15f, "Mark", 9).Build());
        a.AddClip(ClipBuilder("switch", 0.2f).Event(0.1f, "Switch").Event(0.1f, "Mark", 9).Build());
        a.AddClip(ClipBuilder("other", 0.2f).Event(0.0f, "Mark", 5).Build());
        local.Boot();
        a.Play(c.clip);
        for (int i = 0; i < 20; ++i) local.Frame(c.step);
        EXPECT_EQ(s.Whats(), c.expected);
    }
}

TEST_F(AnimatorTest, PlayWhileOffStartsWhenTheAnimatorActsAgain) {
    animator.AddClip(ClipBuilder("pop", 0.2f).Event(0.0f, "Mark", 1).Build());
    animator.AddClip(ClipBuilder("idle", 0.2f, true).Build());
    animator.defaultState = "idle";
    world.Boot();
    object.SetActive(false);
    // The request is kept while the object is hidden: the state still reads idle, and pop takes
    // over when the object is shown, ahead of the default.
    animator.Play("pop");
    EXPECT_EQ(animator.currentState(), "idle");
    Run(0.5f, kAnimFrame);
    EXPECT_TRUE(script.calls.empty()) << "nothing moves while hidden";
    object.SetActive(true);
    EXPECT_EQ(animator.currentState(), "pop");
    Run(0.5f, kAnimFrame);
    EXPECT_EQ(script.Whats(), Names{"mark1"});

    // The request for pop was used up when the object was shown, so switching off and on finds
    // none left.
    animator.SetEnabled(false);
    animator.SetEnabled(true);
    EXPECT_EQ(animator.currentState(), "idle") << "without a new request: the default state";
    EXPECT_TRUE(animator.isPlaying());
    EXPECT_TRUE(animator.UnansweredEvents().empty());
    animator.AddClip(ClipBuilder("typo", 0.1f).Event(0.0f, "Mrak").Build());
    EXPECT_EQ(animator.UnansweredEvents(), Names{"Mrak"});
    animator.AddClip(ClipBuilder("misfit", 0.1f).Event(0.0f, "Mark").Event(0.05f, "Hide", 2).Build());
    // An unknown operation is listed by its bare name, a known one with the argument that does not
    // fit: Mark needs a number and Hide takes none. The order is not that of adding, since misfit
    // came last and is listed first.
    EXPECT_EQ(animator.UnansweredEvents(), (Names{"Mark()", "Hide(2)", "Mrak"})) << "an argument missing or too many";
}

}  // namespace
}  // namespace pt
