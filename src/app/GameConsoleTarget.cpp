/*
 * Passes the console's calls on to the game and adds screenshots. The game is held by reference
 * and must outlive this object. The renderer is kept after the first screenshot and shares the
 * game's sprites and ad network, so later shots only draw and save.
 */
#include "app/GameConsoleTarget.h"

#include <stdexcept>

#include "platform/RectTransform.h"
#include "platform/SimulatedAdNetwork.h"
#include "render/Renderer.h"
#include "scene/Game.h"

namespace pt {

GameConsoleTarget::GameConsoleTarget(Game& game, bool softwareRenderer)
    : game_(game), softwareRenderer_(softwareRenderer) {}

// Defined here, where Renderer is a complete type, as the unique_ptr needs to delete it.
GameConsoleTarget::~GameConsoleTarget() = default;

World& GameConsoleTarget::world() { return game_.world(); }
void GameConsoleTarget::Frame(float dt) { game_.Frame(dt); }
void GameConsoleTarget::Pause(bool pause) { game_.Pause(pause); }
std::string GameConsoleTarget::Screen() const { return game_.Screen(); }

std::string GameConsoleTarget::Panel() const { return game_.Panel(); }
Component* GameConsoleTarget::FindSingleton(std::string_view typeName) const { return game_.FindSingleton(typeName); }
std::vector<Component*> GameConsoleTarget::Singletons() const { return game_.Singletons(); }

GameObject* GameConsoleTarget::touchArea() const { return game_.touchArea(); }
SimulatedAdNetwork* GameConsoleTarget::ads() { return &game_.ads(); }
void GameConsoleTarget::ConfigureAds(bool fill, float loadDelaySeconds) { game_.ads().Configure(fill, loadDelaySeconds); }

std::string GameConsoleTarget::Screenshot(const std::filesystem::path& file) {
    if (!renderer_) {
        try {
            renderer_ = Renderer::CreateOffscreen(static_cast<int>(kCanvasReferenceSize.x),
                                                  static_cast<int>(kCanvasReferenceSize.y), softwareRenderer_);
        } catch (const std::runtime_error& e) {
            // renderer_ stays empty after a failure, so the next screenshot tries again.
            return std::string("no renderer: ") + e.what();
        }
        renderer_->SetSprites(game_.sprites());
        renderer_->SetAdNetwork(&game_.ads());
    }
    // Draws the world as it stands; no frame is run, so a screenshot does not advance the game.
    renderer_->Draw(game_.world());
    std::string error;
    if (!renderer_->SavePng(file, &error)) return error;
    return {};
}

}  // namespace pt
