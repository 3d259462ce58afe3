// The built scene's wiring: every button and every animation event calls an operation
// its target has, with an argument when, and only when, the operation takes one, and
// every scroll list has content under it to clip. A slip here would make a button or an
// event do nothing, or a list draw outside its window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollClip.h"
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
        // A list clips only content that lies under it.
        for (const auto& c : o->components())
            if (const auto* list = dynamic_cast<const ScrollClip*>(c.get())) {
                const GameObject* up = list->clippedContent();
                while (up != nullptr && up != o.get()) up = up->parent();
                if (up == nullptr) faults.push_back(o->name + " list content not under it");
            }
    }
    EXPECT_GT(bindings, 0);
    EXPECT_EQ(faults, std::vector<std::string>{});
}

}  // namespace
}  // namespace pt
