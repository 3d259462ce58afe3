// Every button and animation event of the scene calls an operation its target has: a
// misspelt name would leave a button that does nothing, or stop the game when pressed.
#include <gtest/gtest.h>

#include <string>

#include "platform/WiringCheck.h"
#include "support/TestGame.h"

namespace pt {
namespace {

std::string Lines(const std::vector<std::string>& faults) {
    std::string out;
    for (const std::string& f : faults) out += "\n  " + f;
    return out;
}

TEST(SceneWiringTest, EveryBindingNamesAnOperationOfItsTarget) {
    test::TestGame t;
    const std::vector<std::string> built = UnboundOperations(t.game->world());
    EXPECT_TRUE(built.empty()) << built.size() << " bindings name no operation of their target:" << Lines(built);
    // Past the splash into the battle: the shops and cells bind their buttons as they fill.
    t.Step(120);
    const std::vector<std::string> playing = UnboundOperations(t.game->world());
    EXPECT_TRUE(playing.empty()) << playing.size() << " bindings name no operation of their target:" << Lines(playing);
}

}  // namespace
}  // namespace pt
