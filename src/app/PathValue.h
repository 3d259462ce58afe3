#pragma once
// What a console path names: a plain value already in JSON (an array of values too), an
// object, a list of objects, a component, or a list of components.
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace pt {

class Component;
class GameObject;

using PathValue = std::variant<nlohmann::json, GameObject*, std::vector<GameObject*>, Component*, std::vector<Component*>>;

// As the console replies with it: objects (and components, by their object) as
// {"name","active","activeInHierarchy","position","rotation","scale","sprite","text"}.
nlohmann::json PathValueJson(const PathValue& value);
nlohmann::json ObjectJson(const GameObject* object);

}  // namespace pt
