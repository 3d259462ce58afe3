/*
 * Answers one name lookup while a component reports its fields: each callback ignores other names,
 * and the first match fills found_, after which Wanted refuses the rest. Vectors and text become
 * JSON, while objects, components and lists of them stay pointers.
 */
#include "app/FieldFinder.h"

#include <vector>

namespace pt {

void FieldFinder::Field(std::string_view name, Vec3& value) {
    if (Wanted(name)) found_ = nlohmann::json{value.x, value.y, value.z};
}

void FieldFinder::Field(std::string_view name, Vec2& value) {
    if (Wanted(name)) found_ = nlohmann::json{value.x, value.y};
}

void FieldFinder::Text(std::string_view name, std::function<std::string()> get, bool isJson) {
    if (!Wanted(name)) return;
    // A missing getter counts as empty text.
    std::string text = get ? get() : std::string();
    if (isJson) {
        // A document that does not parse is shown as the text it is.
        nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
        // The parser is told not to throw, so bad input arrives as a discarded document and falls
        // through to the plain string below.
        if (!doc.is_discarded()) {
            found_ = std::move(doc);
            return;
        }
    }
    found_ = nlohmann::json(std::move(text));
}

void FieldFinder::Texts(std::string_view name, std::size_t count, std::function<std::string(std::size_t)> at) {
    if (!Wanted(name)) return;
    nlohmann::json out = nlohmann::json::array();
    for (std::size_t i = 0; i < count; ++i) out.push_back(at(i));
    found_ = std::move(out);
}

void FieldFinder::Object(std::string_view name, GameObject* object) {
    // A null object still counts as found, which lets a path tell an empty reference from an
    // unknown field.
    if (Wanted(name)) found_ = object;
}

void FieldFinder::Objects(std::string_view name, std::span<GameObject* const> objects) {
    if (Wanted(name)) found_ = std::vector<GameObject*>(objects.begin(), objects.end());
}

void FieldFinder::Ref(std::string_view name, Component* component) {
    if (Wanted(name)) found_ = component;
}

void FieldFinder::Refs(std::string_view name, std::size_t count, std::function<Component*(std::size_t)> at) {
    if (!Wanted(name)) return;
    std::vector<Component*> out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) out.push_back(at(i));
    found_ = std::move(out);
}

}  // namespace pt
