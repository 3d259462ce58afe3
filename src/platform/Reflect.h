#pragma once
// Field reflection: each component lists the public fields a tool may read by name
// (the automation console). A visitor receives each field with its name. Names may be
// built while listing (a shop names its rows' fields from a table of stems): the visitor
// reads the name during the call and keeps no view of it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace pt {

class Component;
class GameObject;

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void Field(std::string_view name, int32_t& value) = 0;
    virtual void Field(std::string_view name, float& value) = 0;
    virtual void Field(std::string_view name, bool& value) = 0;
    virtual void Field(std::string_view name, std::string& value) = 0;
    virtual void Field(std::string_view name, Vec3& value) = 0;
    virtual void Field(std::string_view name, Vec2& value) = 0;
    // Arrays of plain values, read whole or by entry ("currentPowerLevelArray[0]").
    virtual void Field(std::string_view name, std::span<int32_t> values) = 0;
    virtual void Field(std::string_view name, std::span<float> values) = 0;
    virtual void Field(std::string_view name, std::span<bool> values) = 0;
    virtual void Field(std::string_view name, std::span<std::string> values) = 0;
    // A value shown as text, such as a 128-bit amount in decimal, or a JSON document
    // (isJson) such as an ad request's extras.
    virtual void Text(std::string_view name, std::function<std::string()> get, bool isJson = false) = 0;
    // `count` values shown as text, entry by entry.
    virtual void Texts(std::string_view name, std::size_t count, std::function<std::string(std::size_t)> at) = 0;
    virtual void Object(std::string_view name, GameObject* object) = 0;
    virtual void Objects(std::string_view name, std::span<GameObject* const> objects) = 0;
    virtual void Ref(std::string_view name, Component* component) = 0;
    // `count` components (labels, images, buttons of a list's cells), entry by entry.
    virtual void Refs(std::string_view name, std::size_t count, std::function<Component*(std::size_t)> at) = 0;

    // An array of values that print themselves in decimal (Int128 amounts).
    template <class T, std::size_t N>
    void Decimals(std::string_view name, const std::array<T, N>& values) {
        Texts(name, N, [&values](std::size_t i) { return values[i].ToString(); });
    }
    template <class T>
    void Decimals(std::string_view name, const std::vector<T>& values) {
        Texts(name, values.size(), [&values](std::size_t i) { return values[i].ToString(); });
    }
    // An array of references to components of one class.
    template <class C, std::size_t N>
    void Refs(std::string_view name, const std::array<C*, N>& components) {
        Refs(name, N, [&components](std::size_t i) -> Component* { return components[i]; });
    }
    template <class C>
    void Refs(std::string_view name, const std::vector<C*>& components) {
        Refs(name, components.size(), [&components](std::size_t i) -> Component* { return components[i]; });
    }
};

// A visitor of what components refer to (objects, lists of them, components): it passes
// over the plain values.
class ReferenceVisitor : public FieldVisitor {
public:
    void Field(std::string_view, int32_t&) override {}
    void Field(std::string_view, float&) override {}
    void Field(std::string_view, bool&) override {}
    void Field(std::string_view, std::string&) override {}
    void Field(std::string_view, Vec3&) override {}
    void Field(std::string_view, Vec2&) override {}
    void Field(std::string_view, std::span<int32_t>) override {}
    void Field(std::string_view, std::span<float>) override {}
    void Field(std::string_view, std::span<bool>) override {}
    void Field(std::string_view, std::span<std::string>) override {}
    void Text(std::string_view, std::function<std::string()>, bool) override {}
    void Texts(std::string_view, std::size_t, std::function<std::string(std::size_t)>) override {}
};

}  // namespace pt
