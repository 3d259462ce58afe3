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

    // The centre of the element's visible part (inside the viewports of the lists it is
    // in), when a press there reaches the element's own handler.
    Aim Element(GameObject& element, const std::string& label) const;
    // The first element that can be reached; otherwise the reason the first drawn one (or,
    // with none drawn, the first) cannot. Several buttons may share one handler.
    Aim FirstOf(const std::vector<GameObject*>& elements, const std::string& label) const;
    struct Bound;
    Aim FirstOf(const std::vector<Bound>& buttons, const std::string& label) const;
    // A point of the battle's touch area that no button or house ad covers, centre first.
    Aim TouchArea(GameObject* area) const;

    bool HouseAdAt(Vec2 canvas) const;

    // Where the wheel and the list keys reach the first scroll list shown and not covered:
    // the middle of its viewport's visible part. nullopt when no list can be scrolled.
    std::optional<Vec2> VisibleList() const;

    // A button and the argument its call gives (none for operations that take none).
    struct Bound {
        GameObject* button = nullptr;
        std::optional<int> arg;
    };
    // Every button whose click, press or release calls `operation` on `target`, with `arg`
    // when one is given; in the order the objects were made.
    static std::vector<Bound> ButtonsBoundTo(const World& world, const Component* target, std::string_view operation,
                                             std::optional<int> arg = std::nullopt);
    // The centre of the part of an element its lists let show; nullopt when it is
    // scrolled wholly out of view.
    static std::optional<Vec2> VisibleCentre(const GameObject& element);

private:
    const World& world_;
    const SimulatedAdNetwork* ads_;
};

}  // namespace pt
