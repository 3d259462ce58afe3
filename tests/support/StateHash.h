/*
 * Folds a world into a 64-bit running hash so tests can compare two runs with one equality check.
 * The free function walks the objects, feeds in their name, flag and pose, then hands the same
 * hasher to each component, whose reflection calls come back through the visitor overrides. Those
 * all end in one byte-mixing routine that updates the shared state, so the order of calls matters
 * and a hasher serves for one world only.
 */
#pragma once
// One number for everything a world shows and remembers: every object's name, active
// flag and pose, and every field its components list, in the world's own order. Two runs
// that differ anywhere a player or the console could see give different hashes.
#include <bit>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/GameObject.h"
#include "platform/Reflect.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace pt::test {

class StateHasher final : public FieldVisitor {
public:
    // Each step depends on the hash so far, so the same bytes in another order normally give
    // another result. The multiply wraps modulo 2^64, and a size of zero leaves the hash
    // unchanged.
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ p[i]) * 0x100000001b3ull;  // FNV-1a
    }
    void Name(std::string_view s) { Bytes(s.data(), s.size()); }
    // Hashes the exact bits, with no tolerance: 0.0f is 0x00000000 and -0.0f is 0x80000000, so
    // they hash differently although they compare equal.
    void Float(float f) {
        const uint32_t bits = std::bit_cast<uint32_t>(f);
        Bytes(&bits, sizeof bits);
    }
    void Vec(const Vec3& v) {
        Float(v.x);
        Float(v.y);
        Float(v.z);
    }

    void Field(std::string_view name, int32_t& value) override { Name(name); Bytes(&value, sizeof value); }
    void Field(std::string_view name, float& value) override { Name(name); Float(value); }
    void Field(std::string_view name, bool& value) override { Name(name); Bytes(&value, sizeof value); }
    void Field(std::string_view name, std::string& value) override { Name(name); Name(value); }
    void Field(std::string_view name, Vec3& value) override { Name(name); Vec(value); }
    void Field(std::string_view name, Vec2& value) override { Name(name); Float(value.x); Float(value.y); }
    void Field(std::string_view name, std::span<int32_t> values) override { Name(name); Bytes(values.data(), values.size_bytes()); }
    void Field(std::string_view name, std::span<float> values) override {
        Name(name);
        for (float f : values) Float(f);
    }
    void Field(std::string_view name, std::span<bool> values) override { Name(name); Bytes(values.data(), values.size_bytes()); }
    void Field(std::string_view name, std::span<std::string> values) override {
        Name(name);
        for (const std::string& v : values) Name(v);
    }
    void Text(std::string_view name, std::function<std::string()> get, bool) override { Name(name); Name(get()); }
    void Texts(std::string_view name, std::size_t count, std::function<std::string(std::size_t)> at) override {
        Name(name);
        for (std::size_t i = 0; i < count; ++i) Name(at(i));
    }
    // Uses the name, not the pointer, because addresses can change between runs. A null adds no
    // bytes after the field name.
    void Object(std::string_view name, GameObject* object) override { Name(name); Name(object != nullptr ? object->name : ""); }
    void Objects(std::string_view name, std::span<GameObject* const> objects) override {
        Name(name);
        for (GameObject* o : objects) Name(o != nullptr ? o->name : "");
    }
    // Mixes in only the type name and does not reflect the target, so components that refer to
    // each other cannot cause endless recursion.
    void Ref(std::string_view name, Component* component) override {
        Name(name);
        Name(component != nullptr ? component->TypeName() : "");
    }
    void Refs(std::string_view name, std::size_t count, std::function<Component*(std::size_t)> at) override {
        Name(name);
        for (std::size_t i = 0; i < count; ++i) Name(at(i) != nullptr ? at(i)->TypeName() : "");
    }

    uint64_t hash() const { return hash_; }

private:
    // Carries over from call to call; a world with no objects returns this starting value.
    uint64_t hash_ = 0xcbf29ce484222325ull;
};

inline uint64_t StateHash(const World& world) {
    StateHasher h;
    for (const auto& object : world.objects()) {
        h.Name(object->name);
        // Bytes needs an address, so the flag is copied into a local first.
        const bool active = object->activeSelf();
        h.Bytes(&active, sizeof active);
        const Transform& t = object->transform;
        h.Vec(t.localPosition);
        h.Bytes(&t.localRotation, sizeof t.localRotation);
        h.Vec(t.localScale);
        for (const auto& c : object->components()) {
            h.Name(c->TypeName());
            c->Reflect(h);
        }
    }
    return h.hash();
}

}  // namespace pt::test
