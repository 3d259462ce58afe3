#pragma once
// The console path that names an object: "Comp.field" or "Comp.field[i]" for the first
// reference to it (or to a component on it) among the fields of the single components,
// so a script that lists the buttons on screen can name each one as a click target.
#include <string>
#include <unordered_map>

namespace pt {

class ConsoleTarget;
class GameObject;

class PathIndex {
public:
    explicit PathIndex(const ConsoleTarget& target);

    // Empty when no field of a single component leads to the object.
    std::string PathOf(const GameObject& object) const;

private:
    std::unordered_map<const GameObject*, std::string> paths_;
};

}  // namespace pt
