#pragma once
// Finds one field of a component by name while the component lists its fields. Plain
// values are turned into JSON at once (a component may list a temporary); objects and
// components are kept as pointers so a path can go on through them.
#include <optional>
#include <string>
#include <string_view>

#include "app/PathValue.h"
#include "platform/Reflect.h"

namespace pt {

class FieldFinder final : public FieldVisitor {
public:
    explicit FieldFinder(std::string_view name) : name_(name) {}

    // The first field of that name, once the component's Reflect has run.
    const std::optional<PathValue>& found() const { return found_; }

    void Field(std::string_view name, int32_t& value) override {
        if (Wanted(name)) found_ = nlohmann::json(value);
    }
    void Field(std::string_view name, float& value) override {
        if (Wanted(name)) found_ = nlohmann::json(value);
    }
    void Field(std::string_view name, bool& value) override {
        if (Wanted(name)) found_ = nlohmann::json(value);
    }
    void Field(std::string_view name, std::string& value) override {
        if (Wanted(name)) found_ = nlohmann::json(value);
    }
    void Field(std::string_view name, Vec3& value) override;
    void Field(std::string_view name, Vec2& value) override;
    void Text(std::string_view name, std::function<std::string()> get, bool isJson) override;
    void Object(std::string_view name, GameObject* object) override;
    void Objects(std::string_view name, std::span<GameObject* const> objects) override;
    void Ref(std::string_view name, Component* component) override;

private:
    bool Wanted(std::string_view name) const { return !found_ && name == name_; }

    std::string name_;
    std::optional<PathValue> found_;
};

}  // namespace pt
