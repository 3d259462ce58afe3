// A mistake in the wiring fails loudly: a button, an animation event or a timed call
// naming an operation its target lacks stops the game with the names involved, and the
// scene check lists each such binding and each unset reference.
#include "platform/WiringCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Reflect.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace pt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr float kWiringFrame = 1.0f / 30.0f;

class Door : public Component {
public:
    std::string_view TypeName() const override { return "Door"; }
    // The table is a function-local static, built on the first call and shared by the doors, so
    // the returned pointer stays good after the call.
    const OperationTable* Ops() const override {
        static const Operations<Door> ops{{"Open", &Door::Open}};
        return &ops;
    }
    // The names given here are the ones a report prints: an empty lock shows up as Door.lock.
    void Reflect(FieldVisitor& v) override {
        v.Object("frame", frame);
        v.Ref("lock", lock);
    }
    void Open() { ++opened; }
    GameObject* frame = nullptr;
    Component* lock = nullptr;
    int opened = 0;
};

// A full-screen button bound to `operation` of a door, an animator on the door's object
// with a clip whose event calls `event`.
struct Wired {
    Wired(std::string operation, std::string event) {
        GameObject& canvas = world.Create("canvas");
        canvas.Add<Canvas>();
        GameObject& face = world.Create("OpenButton", &canvas);
        face.MakeRect(RectTransform::At({0, 0}, {1000, 1000}));
        face.Add<Image>();
        button = &face.Add<Button>();
        GameObject& doorObject = world.Create("FrontDoor");
        door = &doorObject.Add<Door>();
        // Both references are filled, the lock with the door itself, because UnsetReferences would
        // report a null one even in the sound scene.
        door->frame = &doorObject;
        door->lock = door;
        button->onClick.push_back({door, std::move(operation), std::nullopt});
        animator = &doorObject.Add<Animator>();
        animator->AddClip(ClipBuilder("swing", 0.1f).Event(0.05f, std::move(event)).Build());
        world.Boot();
    }
    void Click() {
        // Press and release are queued together and handled by the one Frame below, at a point
        // inside the button.
        world.QueuePointer({PointerPhase::Down, {0, 0}});
        world.QueuePointer({PointerPhase::Up, {0, 0}});
        world.Frame(kWiringFrame);
    }
    World world;
    Button* button = nullptr;
    Door* door = nullptr;
    Animator* animator = nullptr;
};

TEST(WiringCheckTest, ASoundSceneHasNothingToReportAndItsButtonWorks) {
    Wired w("Open", "Open");
    EXPECT_TRUE(UnboundOperations(w.world).empty());
    EXPECT_TRUE(UnsetReferences(w.world).empty());
    w.Click();
    // The count comes from the click alone: the clip also has an Open event, but nothing plays
    // swing here.
    EXPECT_EQ(w.door->opened, 1);
}

TEST(WiringCheckTest, TheCheckNamesEachMisspeltBindingAndEachUnsetReference) {
    Wired w("Opne", "Opem");
    w.button->onPressed.push_back({nullptr, "Open", std::nullopt});
    w.button->onReleased.push_back({w.door, "Open", 3});
    w.door->lock = nullptr;
    // ElementsAre compares in order, so the report has to go through onPressed, onReleased and
    // onClick before it reaches the animator, although onClick was bound first.
    EXPECT_THAT(UnboundOperations(w.world),
                ElementsAre("'OpenButton' Button.onPressed 'Open': no target",
                            "'OpenButton' Button.onReleased 'Open': given an argument it does not take",
                            "'OpenButton' Button.onClick 'Opne': not an operation of Door on 'FrontDoor'",
                            "'FrontDoor' Animator event 'Opem': not an operation of any component on its object"));
    EXPECT_THAT(UnsetReferences(w.world), ElementsAre("'FrontDoor' Door.lock: unset"));
}

TEST(WiringCheckDeathTest, AMisboundButtonAnEventWithoutReceiverAndATimedCallToNothingStopTheGame) {
    // In this style the child process runs the test program anew up to the statement that must
    // die, instead of only forking. Each statement builds its own Wired, so the scene that stops
    // the game exists in the child alone.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
            {
                Wired w("Opne", "Open");
                w.Click();
            },
            HasSubstr("button 'OpenButton' is bound to 'Opne', which Door lacks"));
    // Five frames make about 0.167 s; the event at 0.05 s is already passed by the second, at
    // 0.067 s.
    EXPECT_DEATH(
            {
                Wired w("Open", "Opem");
                w.animator->Play("swing");
                for (int i = 0; i < 5; ++i) w.world.Frame(kWiringFrame);
            },
            HasSubstr("animation event 'Opem' of 'FrontDoor'"));
    // No frame follows, so Invoke itself has to refuse the name rather than wait until the 0.1 s
    // are over.
    EXPECT_DEATH(
            {
                Wired w("Open", "Open");
                w.door->Invoke("Close", 0.1f);
            },
            HasSubstr("Door schedules 'Close', an operation it lacks"));
}

}  // namespace
}  // namespace pt
