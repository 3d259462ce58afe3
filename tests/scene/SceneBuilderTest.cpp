// The built scene's wiring: every button and every animation event calls an operation
// its target has, with an argument when, and only when, the operation takes one. A slip
// here would make a button or an event do nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "support/TestGame.h"

namespace pt {
namespace {

std::string Describe(const GameObject& o, const Binding& b) {
    return o.name + " -> " + b.operation + (b.arg ? "(" + std::to_string(*b.arg) + ")" : "()");
}

TEST(SceneBuilderTest, EveryButtonAndEveryAnimationEventCallsAnOperationThatFits) {
    test::TestGame t;
    std::vector<std::string> faults;
    int bindings = 0;
    for (const auto& o : t.game->world().objects()) {
        if (const Button* button = o->Get<Button>())
            for (const auto* list : {&button->onPressed, &button->onReleased, &button->onClick})
                for (const Binding& b : *list) {
                    ++bindings;
                    const OperationTable* ops = b.target != nullptr ? b.target->Ops() : nullptr;
                    const std::optional<OperationArg> wants = ops != nullptr ? ops->ArgOf(b.operation) : std::nullopt;
                    if (!wants || (*wants == OperationArg::Required) != b.arg.has_value()) faults.push_back(Describe(*o, b));
                }
        if (const Animator* animator = o->Get<Animator>())
            for (const std::string& event : animator->UnansweredEvents()) faults.push_back(o->name + " event " + event);
    }
    EXPECT_GT(bindings, 0);
    EXPECT_EQ(faults, std::vector<std::string>{});
}

}  // namespace
}  // namespace pt
