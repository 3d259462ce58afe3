#include "app/GameLaunch.h"

#include <exception>
#include <utility>

namespace pt {

GameLaunch::GameLaunch(GameOptions options) {
    std::promise<const SpriteLibrary*> listed;
    sprites_ = listed.get_future().share();
    building_ = std::async(std::launch::async, [listed = std::move(listed), options = std::move(options)]() mutable {
        options.spritesListed = [&listed](const SpriteLibrary& sprites) { listed.set_value(&sprites); };
        try {
            return std::make_unique<Game>(std::move(options));
        } catch (...) {
            // Whoever still waits for the sprites hears why they are not coming.
            try {
                listed.set_exception(std::current_exception());
            } catch (const std::future_error&) {
                // They came before the build failed.
            }
            throw;
        }
    });
}

GameLaunch::~GameLaunch() {
    if (building_.valid()) building_.wait();
}

const SpriteLibrary& GameLaunch::sprites() { return *sprites_.get(); }

Game& GameLaunch::game() {
    if (!game_) game_ = building_.get();
    return *game_;
}

}  // namespace pt
