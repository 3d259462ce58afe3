#pragma once
// An object of the scene: a name, a physics layer, a place in the hierarchy, a
// transform (and a rect transform for UI objects) and its components.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/FramePhases.h"
#include "platform/RectTransform.h"
#include "platform/Transform.h"

namespace pt {

class World;

class GameObject {
public:
    GameObject(World& world, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    int layer = 0;
    Transform transform{*this};

    World& world() const { return *world_; }
    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    void SetParent(GameObject* newParent);

    // UI objects lay out in their parent's rectangle.
    RectTransform* rect() const { return rect_.get(); }
    RectTransform& MakeRect(const RectTransform& r = {});

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    template <class T, class... Args>
    T& Add(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        ref.phases_ = FramePhasesOf<T>();
        Attach(std::move(owned));
        return ref;
    }

    template <class T>
    T* Get() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    void Attach(std::unique_ptr<Component> component);
    void PropagateActive(bool active);

    World* world_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::unique_ptr<RectTransform> rect_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
};

// Shows or hides an object the scene may have left unset.
inline void Show(GameObject* object, bool on) {
    if (object != nullptr) object->SetActive(on);
}

}  // namespace pt
