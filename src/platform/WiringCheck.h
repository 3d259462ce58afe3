#pragma once
// Mistakes in a scene's wiring, found by walking every object of a world: each is one
// line naming the object, the component and the field or binding, ready to print.
#include <string>
#include <vector>

namespace pt {

class World;

// Button bindings and animation events that name no operation of their target (or have
// no target at all, or give an argument the operation does not take, or none it needs):
// pressing the button or playing the clip would do nothing, or the wrong thing.
std::vector<std::string> UnboundOperations(const World& world);
// References a component lists among its fields (objects, lists of objects, components)
// that are unset.
std::vector<std::string> UnsetReferences(const World& world);

}  // namespace pt
