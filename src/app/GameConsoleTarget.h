#pragma once
// The automation console's view of the whole game. Screenshots come from an offscreen
// renderer made at the first one, which draws only when asked (steps stay fast).
#include <memory>

#include "app/ConsoleTarget.h"

namespace pt {

class Game;
class Renderer;

class GameConsoleTarget final : public ConsoleTarget {
public:
    GameConsoleTarget(Game& game, bool softwareRenderer);
    ~GameConsoleTarget() override;

    World& world() override;
    void Frame(float dt) override;
    void Pause(bool pause) override;
    std::string Screen() const override;
    std::string Panel() const override;
    Component* FindSingleton(std::string_view typeName) const override;
    std::vector<Component*> Singletons() const override;
    GameObject* touchArea() const override;
    SimulatedAdNetwork* ads() override;
    void ConfigureAds(bool fill, float loadDelaySeconds) override;
    std::string Screenshot(const std::filesystem::path& file) override;

private:
    Game& game_;
    bool softwareRenderer_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace pt
