// The game built on a thread of its own while a window opens: the sprites the window
// starts on are the game's own, and a build that fails is heard by whoever waits on it.
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/GameLaunch.h"
#include "platform/SpriteLibrary.h"
#include "scene/sprites/SceneSprites.h"
#include "support/TestGame.h"

namespace pt {
namespace {

TEST(GameLaunchTest, TheSpritesListedFirstAreTheBuiltGamesOwn) {
    test::TempDir dir;
    GameLaunch launch(test::HeadlessOptions(dir.path()));
    const SpriteLibrary& listed = launch.sprites();
    SpriteLibrary expected;
    AddSceneSprites(expected);
    EXPECT_EQ(listed.Names(), expected.Names());
    Game& game = launch.game();
    EXPECT_EQ(&listed, &game.sprites());
    game.Frame(test::kFrameTime);
    EXPECT_EQ(game.Screen(), "splash");
}

TEST(GameLaunchTest, ABuildThatFailsBeforeItsSpritesIsHeardByBothWaits) {
    test::TempDir dir;
    GameOptions options = test::HeadlessOptions(dir.path());
    options.jobBackend = "no such backend";
    GameLaunch launch(std::move(options));
    EXPECT_THROW(launch.sprites(), std::invalid_argument);
    EXPECT_THROW(launch.game(), std::invalid_argument);
}

}  // namespace
}  // namespace pt
