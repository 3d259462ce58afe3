#pragma once
// Where a finger can go down on an element so that the press reaches it (through the
// world's own hit test, past the house ads), or why it cannot: hidden, not interactable,
// not taking touches, or covered by something drawn over it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace pt {

class Component;
class GameObject;
class SimulatedAdNetwork;
class World;

class PointerReach {
public:
    struct Aim {
        std::optional<Vec2> point;  // canvas units; unset when it cannot be reached
        std::string error;          // why, naming the element by `label`
    };

    // `ads` may be null (no house ads).
    PointerReach(const World& world, const SimulatedAdNetwork* ads) : world_(world), ads_(ads) {}

    // The element's centre, when a press there reaches the element's own handler.
    Aim Element(GameObject& element, const std::string& label) const;
    // The first element that can be reached; otherwise the reason the first drawn one (or,
    // with none drawn, the first) cannot. Several buttons may share one handler.
    Aim FirstOf(const std::vector<GameObject*>& elements, const std::string& label) const;
    // A point of the battle's touch area that no button or house ad covers, centre first.
    Aim TouchArea(GameObject* area) const;

    bool HouseAdAt(Vec2 canvas) const;

    // The objects of every button whose click or press calls `operation` on `target`.
    static std::vector<GameObject*> ButtonsBoundTo(const World& world, const Component* target, std::string_view operation);

private:
    const World& world_;
    const SimulatedAdNetwork* ads_;
};

}  // namespace pt
