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
    void Field(std::string_view name, std::span<int32_t> values) override { Values(name, values); }
    void Field(std::string_view name, std::span<float> values) override { Values(name, values); }
    void Field(std::string_view name, std::span<bool> values) override { Values(name, values); }
    void Field(std::string_view name, std::span<std::string> values) override { Values(name, values); }
    void Text(std::string_view name, std::function<std::string()> get, bool isJson) override;
    void Texts(std::string_view name, std::size_t count, std::function<std::string(std::size_t)> at) override;
    void Object(std::string_view name, GameObject* object) override;
    void Objects(std::string_view name, std::span<GameObject* const> objects) override;
    void Ref(std::string_view name, Component* component) override;
    void Refs(std::string_view name, std::size_t count, std::function<Component*(std::size_t)> at) override;

private:
    bool Wanted(std::string_view name) const { return !found_ && name == name_; }
    template <class T>
    void Values(std::string_view name, std::span<T> values) {
        if (!Wanted(name)) return;
        nlohmann::json out = nlohmann::json::array();
        for (const T& v : values) out.push_back(v);
        found_ = std::move(out);
    }

    std::string name_;
    std::optional<PathValue> found_;
};

}  // namespace pt
