/*
 * Builds, once in the constructor, a map from each object that the singletons' fields lead to onto
 * a printable path; PathOf then only looks objects up. A reflection visitor made for each
 * singleton writes straight into that shared map. The map is a snapshot keyed by address: a field
 * that is pointed elsewhere later does not change it.
 */
#include "app/PathIndex.h"

#include "app/ConsoleTarget.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Reflect.h"

namespace pt {

namespace {

// Notes each object a component's fields lead to, under the first path found.
class References final : public ReferenceVisitor {
public:
    References(std::string owner, std::unordered_map<const GameObject*, std::string>& paths)
        : owner_(std::move(owner)), paths_(paths) {}

    void Object(std::string_view name, GameObject* object) override { Note(object, name); }
    void Objects(std::string_view name, std::span<GameObject* const> objects) override {
        for (std::size_t i = 0; i < objects.size(); ++i) Note(objects[i], name, i);
    }
    void Ref(std::string_view name, Component* component) override {
        if (component != nullptr) Note(&component->gameObject(), name);
    }
    void Refs(std::string_view name, std::size_t count, std::function<Component*(std::size_t)> at) override {
        for (std::size_t i = 0; i < count; ++i)
            if (Component* c = at(i)) Note(&c->gameObject(), name, i);
    }

private:
    // For owner "Shop", field "buttons" and index 2 the path is "Shop.buttons[2]"; a single
    // reference passes no index and gets no brackets. Objects already in the map return early, so
    // singleton order, then field order, decides the name.
    void Note(const GameObject* object, std::string_view name, std::optional<std::size_t> index = std::nullopt) {
        if (object == nullptr || paths_.contains(object)) return;
        std::string path = owner_ + "." + std::string(name);
        // Appended piece by piece: GCC 12 at -O3 takes "[" + std::string for an overlapping copy.
        if (index) path.append("[").append(std::to_string(*index)).append("]");
        paths_.emplace(object, std::move(path));
    }

    std::string owner_;
    std::unordered_map<const GameObject*, std::string>& paths_;
};

}  // namespace

PathIndex::PathIndex(const ConsoleTarget& target) {
    // One visitor for each singleton, because the type name it holds is the first part of the
    // path.
    for (Component* c : target.Singletons()) {
        References refs(std::string(c->TypeName()), paths_);
        c->Reflect(refs);
    }
}

std::string PathIndex::PathOf(const GameObject& object) const {
    auto it = paths_.find(&object);
    return it == paths_.end() ? std::string() : it->second;
}

}  // namespace pt
