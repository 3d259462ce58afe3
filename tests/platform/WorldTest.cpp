// The engine semantics the game relies on: the order of calls within a frame, timed
// sequences in scaled time, and where a press goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace pt {
namespace {

constexpr float kFrame = 1.0f / 30.0f;

// Writes every hook it receives into a shared log.
class Recorder : public Component {
public:
    explicit Recorder(std::vector<std::string>& log, std::string tag) : log_(log), tag_(std::move(tag)) {}
    std::string_view TypeName() const override { return "Recorder"; }
    void Awake() override { Log("awake"); }
    void OnEnable() override { Log("enable"); }
    void OnDisable() override { Log("disable"); }
    void Start() override { Log("start"); }
    void Update() override { Log("update"); }
    void LateUpdate() override { Log("late"); }
    void FixedUpdate() override { Log("fixed"); }
    void AnimationTick(float) override { Log("anim"); }
    const OperationTable* Ops() const override {
        static const Operations<Recorder> ops{{"Ping", &Recorder::Ping}, {"Add", &Recorder::Add}};
        return &ops;
    }
    void Ping() { Log("ping"); }
    void Add(int n) { Log("add" + std::to_string(n)); }

    Sequence WaitThenLog(float seconds) {
        co_await Wait(seconds);
        Log("waited");
    }
    Sequence EveryFrame() {
        // The loop has no end of its own; the sequence stops when the world drops it, as it does
        // when the object is hidden.
        for (;;) {
            Log("seq");
            co_await NextFrame();
        }
    }

    void Log(const std::string& what) { log_.push_back(tag_ + ":" + what); }

private:
    // Refers to the test's own vector. The tests declare the log before the World, so it is
    // destroyed after the components that write to it.
    std::vector<std::string>& log_;
    std::string tag_;
};

TEST(WorldTest, FrameRunsInputStartFixedUpdateSequencesAnimationLateInOrder) {
    std::vector<std::string> log;
    World world;
    world.time.fixedDeltaTime = kFrame;  // exactly one fixed step per frame
    GameObject& o = world.Create("o");
    Recorder& r = o.Add<Recorder>(log, "r");
    world.Boot();
    EXPECT_EQ(log, (std::vector<std::string>{"r:awake", "r:enable"}));
    log.clear();

    r.StartSequence(r.EveryFrame());
    // Cleared again after StartSequence, so that anything logged by starting is gone and the r:seq
    // below must come from the frame itself.
    log.clear();
    world.Frame(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"r:start", "r:fixed", "r:update", "r:seq", "r:anim", "r:late"}));
}

TEST(WorldTest, FixedStepsFollowScaledTime) {
    std::vector<std::string> log;
    World world;
    GameObject& o = world.Create("o");
    o.Add<Recorder>(log, "r");
    world.Boot();
    world.time.timeScale = 0.5f;
    for (int i = 0; i < 30; ++i) world.Frame(kFrame);
    // Half a second of game time at the default 0.02 s step.
    EXPECT_EQ(std::count(log.begin(), log.end(), "r:fixed"), 25);
}

TEST(WorldTest, OneSecondWaitUnderTimeScaleFifthTakesFiveRealSeconds) {
    std::vector<std::string> log;
    World world;
    GameObject& o = world.Create("o");
    Recorder& r = o.Add<Recorder>(log, "r");
    world.Boot();
    world.time.timeScale = 0.2f;
    r.StartSequence(r.WaitThenLog(1.0f));
    int frames = 0;
    // Each frame adds 1/30 * 0.2 = 1/150 s of game time, so the one second is full after 150
    // frames. The limit of 1000 turns a wait that never ends into a failed count instead of a
    // hang.
    while (std::find(log.begin(), log.end(), "r:waited") == log.end() && frames < 1000) {
        world.Frame(kFrame);
        ++frames;
    }
    EXPECT_EQ(frames, 150);  // 5 s at 30 frames per second
}

TEST(WorldTest, SequenceEndsWhenItsObjectIsHiddenAndDoesNotComeBack) {
    std::vector<std::string> log;
    World world;
    GameObject& parent = world.Create("parent");
    GameObject& child = world.Create("child", &parent);
    Recorder& r = child.Add<Recorder>(log, "r");
    world.Boot();
    r.StartSequence(r.EveryFrame());
    world.Frame(kFrame);
    ASSERT_EQ(world.sequences().CountOf(r), 1);

    parent.SetActive(false);  // hiding a parent hides the child in the hierarchy
    // The count is zero straight after SetActive, with no frame in between: hiding drops the
    // sequence there and then.
    EXPECT_EQ(world.sequences().CountOf(r), 0);
    parent.SetActive(true);
    log.clear();
    // The component ticks again in this frame, but its sequence was ended and not paused; to have
    // it back, StartSequence must be called anew.
    world.Frame(kFrame);
    EXPECT_EQ(std::count(log.begin(), log.end(), "r:seq"), 0);
}

// A sequence that hides its own object mid-step must stop there, without freeing
// itself while it still runs.
class SelfHider : public Component {
public:
    std::string_view TypeName() const override { return "SelfHider"; }
    int after = 0;
    Sequence Run() {
        co_await NextFrame();
        // SetActive ends the sequence while this very function is running, and the code after it
        // still runs up to the next co_await. The coroutine's frame must therefore live until that
        // point; after would count a resumption beyond it.
        gameObject().SetActive(false);
        co_await NextFrame();
        ++after;
    }
};

TEST(WorldTest, SequenceHidingItsOwnObjectStopsCleanly) {
    World world;
    GameObject& o = world.Create("o");
    SelfHider& s = o.Add<SelfHider>();
    world.Boot();
    s.StartSequence(s.Run());
    for (int i = 0; i < 5; ++i) world.Frame(kFrame);
    // Showing the object again and running more frames catches a sequence that was only set aside:
    // it would go on to raise after.
    o.SetActive(true);
    for (int i = 0; i < 5; ++i) world.Frame(kFrame);
    EXPECT_EQ(s.after, 0);
    EXPECT_EQ(world.sequences().CountOf(s), 0);
}

// Shows one object and hides another from its frame tick.
class Switcher : public Component {
public:
    Switcher(GameObject* show, GameObject* hide) : show_(show), hide_(hide) {}
    std::string_view TypeName() const override { return "Switcher"; }
    void Update() override {
        // Does nothing until the test arms it, so the first frame can start the recorders with
        // nothing switched.
        if (!armed) return;
        show_->SetActive(true);
        hide_->SetActive(false);
    }
    bool armed = false;

private:
    GameObject* show_;
    GameObject* hide_;
};

TEST(WorldTest, AComponentSwitchedOnDuringTheFrameTickIsReachedInItsTurnAndOneSwitchedOffIsNot) {
    std::vector<std::string> log;
    World world;
    // Idle components between them, so the three sit far apart in the frame's order.
    GameObject& early = world.Create("early");
    early.Add<Recorder>(log, "early");
    GameObject& shown = world.Create("shown");
    GameObject& hidden = world.Create("hidden");
    // The switcher is added after early's recorder and before those of shown and hidden. The test
    // counts on ticks following the order in which components were added, not that in which their
    // objects were created, so both are still ahead when this Update runs.
    Switcher& switcher = world.Create("switcher").Add<Switcher>(&shown, &hidden);
    for (int i = 0; i < 70; ++i) world.Create("idle" + std::to_string(i)).Add<Recorder>(log, "idle").SetEnabled(false);
    shown.Add<Recorder>(log, "shown");
    hidden.Add<Recorder>(log, "hidden");
    world.Boot();
    world.Frame(kFrame);  // every recorder has started
    // Hidden only after the first frame, so its recorder has had its Start and just the tick is in
    // question.
    shown.SetActive(false);
    switcher.armed = true;
    log.clear();

    world.Frame(kFrame);
    auto has = [&](const std::string& entry) { return std::find(log.begin(), log.end(), entry) != log.end(); };
    EXPECT_TRUE(has("early:update"));
    EXPECT_TRUE(has("shown:update")) << "switched on before the loop reached it";
    EXPECT_FALSE(has("hidden:update")) << "switched off before the loop reached it";
    EXPECT_FALSE(has("idle:update")) << "disabled components are not ticked";
}

// Hooks overridden only by a base class, and a component with a Start but no tick.
class Ticking : public Component {
public:
    explicit Ticking(std::vector<std::string>& log) : log_(log) {}
    std::string_view TypeName() const override { return "Ticking"; }
    // TypeName() is virtual, so this body logs InheritsTicks:update when it runs for the derived
    // class.
    void Update() override { log_.push_back(std::string(TypeName()) + ":update"); }
    void AnimationTick(float) override { log_.push_back(std::string(TypeName()) + ":anim"); }

protected:
    std::vector<std::string>& log_;
};

class InheritsTicks final : public Ticking {
public:
    using Ticking::Ticking;
    std::string_view TypeName() const override { return "InheritsTicks"; }
    // The one tick this class overrides itself. Update and AnimationTick come from Ticking, so
    // looking only at the class's own members would miss them.
    void LateUpdate() override { log_.push_back("InheritsTicks:late"); }
};

class StartsOnly final : public Component {
public:
    explicit StartsOnly(std::vector<std::string>& log) : log_(log) {}
    std::string_view TypeName() const override { return "StartsOnly"; }
    // With no tick to call, such a component could easily drop out of the frame's work altogether;
    // its Start must still come, and once only.
    void Start() override { log_.push_back("StartsOnly:start"); }

private:
    std::vector<std::string>& log_;
};

TEST(WorldTest, HooksOverriddenInABaseClassAreCalledAndStartNeedsNoTick) {
    std::vector<std::string> log;
    World world;
    // With a zero step, Frame must still return rather than loop over fixed steps that use up no
    // time. Neither component has a FixedUpdate that would log.
    world.time.fixedDeltaTime = 0.0f;
    GameObject& o = world.Create("o");
    o.Add<StartsOnly>(log);
    o.Add<InheritsTicks>(log);
    world.Boot();
    world.Frame(kFrame);
    world.Frame(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"StartsOnly:start", "InheritsTicks:update", "InheritsTicks:anim", "InheritsTicks:late",
                                             "InheritsTicks:update", "InheritsTicks:anim", "InheritsTicks:late"}));
}

TEST(WorldTest, LifecycleOnHideShowAndLateActivation) {
    std::vector<std::string> log;
    World world;
    GameObject& hidden = world.Create("hidden");
    // Switched off before the component is added, so Boot meets a component that must not wake
    // yet.
    hidden.SetActive(false);
    hidden.Add<Recorder>(log, "h");
    world.Boot();
    world.Frame(kFrame);
    EXPECT_TRUE(log.empty()) << "an inactive object's component wakes only when first shown";

    hidden.SetActive(true);
    // Waking and enabling happen inside SetActive, while Start waits for the next frame, the same
    // split as at Boot.
    EXPECT_EQ(log, (std::vector<std::string>{"h:awake", "h:enable"}));
    log.clear();
    world.Frame(kFrame);
    EXPECT_EQ(log.front(), "h:start");
    hidden.SetActive(false);
    EXPECT_EQ(log.back(), "h:disable");
    log.clear();
    hidden.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"h:enable"})) << "awake and start run once only";
}

TEST(WorldTest, InvokeCallsNamedOperationAfterScaledDelay) {
    std::vector<std::string> log;
    World world;
    GameObject& o = world.Create("o");
    Recorder& r = o.Add<Recorder>(log, "r");
    world.Boot();
    world.Frame(kFrame);
    log.clear();
    r.Invoke("Ping", 0.1f);
    int frames = 0;
    while (std::find(log.begin(), log.end(), "r:ping") == log.end() && frames < 100) {
        world.Frame(kFrame);
        ++frames;
    }
    // Three frames of 1/30 s make 0.1 s, so the call is due in the third; a strict comparison or a
    // rounding loss could push it into the fourth.
    EXPECT_EQ(frames, 3);
    EXPECT_TRUE(r.Call("Add", 7));
    EXPECT_EQ(log.back(), "r:add7");
    // Call reports an unknown name by returning false, where Invoke stops the game.
    EXPECT_FALSE(r.Call("NoSuchOperation"));
}

// Two overlapping buttons on two canvases, the upper one sorted above.
struct PressFixture {
    std::vector<std::string> log;
    World world;
    Recorder* target = nullptr;
    GameObject* lower = nullptr;
    GameObject* upper = nullptr;
    Canvas* upperCanvas = nullptr;

    PressFixture() {
        GameObject& holder = world.Create("holder");
        // The target must exist before the buttons, because AddButton puts this pointer into each
        // binding. The arguments 1 and 2 tell later which button was pressed.
        target = &holder.Add<Recorder>(log, "t");
        lower = &AddButton(0, "Add", 1);
        upper = &AddButton(1, "Add", 2);
        upperCanvas = upper->parent()->Get<Canvas>();
        world.Boot();
        world.Frame(kFrame);
        log.clear();
    }
    GameObject& AddButton(int sortOrder, const char* op, int arg) {
        GameObject& canvas = world.Create("canvas" + std::to_string(sortOrder));
        canvas.Add<Canvas>().sortOrder = sortOrder;
        GameObject& b = world.Create("button" + std::to_string(sortOrder), &canvas);
        b.MakeRect(RectTransform::At({0, 0}, {200, 200}));
        // The image is what a touch hits: with its raycastTarget off, the press passes to the
        // layer below.
        b.Add<Image>();
        b.Add<Button>().onClick.push_back({target, op, arg});
        return b;
    }
    // The operations the buttons called (the target's own ticks left out).
    std::vector<std::string> Calls() const {
        std::vector<std::string> out;
        // rfind from position 0 can match only at the very start, so this is a prefix test that
        // does not search the whole entry.
        for (const std::string& e : log)
            if (e.rfind("t:add", 0) == 0) out.push_back(e);
        return out;
    }
    void Tap(Vec2 p) {
        world.QueuePointer({PointerPhase::Down, p});
        world.QueuePointer({PointerPhase::Up, p});
        world.Frame(kFrame);
    }
};

TEST(WorldTest, PressReachesTopmostTouchableElementOnly) {
    PressFixture f;
    f.Tap({10, 10});
    EXPECT_EQ(f.Calls(), (std::vector<std::string>{"t:add2"}));
}

TEST(WorldTest, PressGoesThroughHiddenAndTouchIgnoringLayers) {
    struct Case {
        const char* what;
        void (*change)(PressFixture&);
    };
    // Each case takes the upper button out in a different way and must leave exactly one call, the
    // lower button's. A new fixture per case keeps one change from reaching the next.
    const Case cases[] = {
        {"upper button hidden", [](PressFixture& f) { f.upper->SetActive(false); }},
        {"upper canvas not drawn", [](PressFixture& f) { f.upperCanvas->SetEnabled(false); }},
        {"upper canvas ignores touches", [](PressFixture& f) { f.upperCanvas->ignoreTouches = true; }},
        {"upper image not a touch target", [](PressFixture& f) { f.upper->Get<Image>()->raycastTarget = false; }},
    };
    for (const Case& c : cases) {
        PressFixture f;
        c.change(f);
        f.Tap({10, 10});
        EXPECT_EQ(f.Calls(), (std::vector<std::string>{"t:add1"})) << c.what;
    }
}

TEST(WorldTest, NonInteractableTopButtonSwallowsPressAndMissOutsideHitsNothing) {
    PressFixture f;
    // Unlike a raycastTarget that is off, a button that is not interactable still catches the
    // press, so the lower one gets nothing either.
    f.upper->Get<Button>()->interactable = false;
    f.Tap({10, 10});
    EXPECT_TRUE(f.Calls().empty());
    // The buttons are 200 units wide and high, so this point lies beyond both.
    f.Tap({400, 400});
    EXPECT_TRUE(f.Calls().empty());
}

TEST(WorldTest, ReleaseOutsideTheButtonIsNoClick) {
    PressFixture f;
    // The press lands on the upper button and the release on neither; a click needs both on the
    // same button.
    f.world.QueuePointer({PointerPhase::Down, {0, 0}});
    f.world.QueuePointer({PointerPhase::Up, {500, 900}});
    f.world.Frame(kFrame);
    EXPECT_TRUE(f.Calls().empty());
}

}  // namespace
}  // namespace pt
