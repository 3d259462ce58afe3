#pragma once
// Field reflection: each component lists the public fields a tool may read by name
// (the automation console). A visitor receives each field with its name.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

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
    // A value shown as text, such as a 128-bit amount in decimal, or a JSON document
    // (isJson) such as an ad request's extras.
    virtual void Text(std::string_view name, std::function<std::string()> get, bool isJson = false) = 0;
    virtual void Object(std::string_view name, GameObject* object) = 0;
    virtual void Objects(std::string_view name, std::span<GameObject* const> objects) = 0;
    virtual void Ref(std::string_view name, Component* component) = 0;
};

}  // namespace pt
