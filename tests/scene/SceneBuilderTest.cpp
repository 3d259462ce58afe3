// The built scene's wiring: every button and every animation event calls an operation
// its target has, with an argument when, and only when, the operation takes one, and
// every scroll list has content under it to clip. A slip here would make a button or an
// event do nothing, or a list draw outside its window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/WiringCheck.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollClip.h"
#include "support/TestGame.h"

namespace pt {
namespace {

TEST(SceneBuilderTest, EveryButtonAndEveryAnimationEventCallsAnOperationThatFits) {
    test::TestGame t;
    std::vector<std::string> faults = UnboundOperations(t.game->world());
    // Past the splash into the battle: the shops and their cells are bound as they fill.
    t.Step(120);
    for (const std::string& fault : UnboundOperations(t.game->world())) faults.push_back("in battle: " + fault);
    int bindings = 0;
    for (const auto& o : t.game->world().objects()) {
        if (const Button* button = o->Get<Button>())
            bindings += static_cast<int>(button->onPressed.size() + button->onReleased.size() + button->onClick.size());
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
