#pragma once
// What the automation console drives: the whole game in the program, or a small
// hand-built world in the console's own tests.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pt {

class Component;
class GameObject;
class SimulatedAdNetwork;
class World;

class ConsoleTarget {
public:
    virtual ~ConsoleTarget() = default;

    virtual World& world() = 0;
    // One frame of `dt` seconds, services included.
    virtual void Frame(float dt) = 0;
    // The app goes to (true) or returns from (false) the background.
    virtual void Pause(bool pause) = 0;
    virtual std::string Screen() const = 0;
    // In the menus, the shop panel on show ("weapon shop"); empty elsewhere.
    virtual std::string Panel() const { return {}; }
    // The component that exists once under this class name, or nullptr.
    virtual Component* FindSingleton(std::string_view typeName) const = 0;
    // Every component that exists once, by class, in the order the scene made them.
    virtual std::vector<Component*> Singletons() const = 0;
    // The battle's touch area, or nullptr when there is none.
    virtual GameObject* touchArea() const = 0;
    // The house ads drawn over the game, which take the presses that land on them
    // (nullptr: there are none).
    virtual SimulatedAdNetwork* ads() = 0;
    virtual void ConfigureAds(bool fill, float loadDelaySeconds) = 0;
    // Writes the current frame to a PNG; returns an error message, empty on success.
    virtual std::string Screenshot(const std::filesystem::path& file) = 0;
};

}  // namespace pt
