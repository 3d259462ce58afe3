#pragma once
// Builds the game on a thread of its own, so that a window can open meanwhile: SDL's
// video start (the display connection, the keyboard, the input method) takes longer than
// building the scene. The two SDL starts are kept in order: the window waits for the
// game's audio start, which comes first in the build, together with its sprite list.
#include <future>
#include <memory>

#include "scene/Game.h"

namespace pt {

class SpriteLibrary;

class GameLaunch {
public:
    explicit GameLaunch(GameOptions options);
    // Waits for the build to end; the game goes with the launch.
    ~GameLaunch();
    GameLaunch(const GameLaunch&) = delete;
    GameLaunch& operator=(const GameLaunch&) = delete;

    // The game's sprites, once its SDL audio has started: from then on SDL's video may
    // start. Rethrows what stopped the build before.
    const SpriteLibrary& sprites();
    // The whole game, once built; rethrows what stopped the build.
    Game& game();

private:
    std::shared_future<const SpriteLibrary*> sprites_;
    std::future<std::unique_ptr<Game>> building_;
    std::unique_ptr<Game> game_;
};

}  // namespace pt
