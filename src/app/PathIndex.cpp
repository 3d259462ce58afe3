#include "app/PathIndex.h"

#include "app/ConsoleTarget.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Reflect.h"

namespace pt {

namespace {

// Notes each object a component's fields lead to, under the first path found.
class References final : public FieldVisitor {
public:
    References(std::string owner, std::unordered_map<const GameObject*, std::string>& paths)
        : owner_(std::move(owner)), paths_(paths) {}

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
    void Note(const GameObject* object, std::string_view name, std::optional<std::size_t> index = std::nullopt) {
        if (object == nullptr || paths_.contains(object)) return;
        std::string path = owner_ + "." + std::string(name);
        if (index) path += "[" + std::to_string(*index) + "]";
        paths_.emplace(object, std::move(path));
    }

    std::string owner_;
    std::unordered_map<const GameObject*, std::string>& paths_;
};

}  // namespace

PathIndex::PathIndex(const ConsoleTarget& target) {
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
