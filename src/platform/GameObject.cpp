/*
 * Keeps the object tree and each object's effective activity, which is its own flag combined with
 * its parent's effective state. SetActive and SetParent work out the new state and hand it to
 * PropagateActive, which wakes or stops the components and then walks down the children. Hooks run
 * only once the world has booted; before that just the flags move.
 */
#include "platform/GameObject.h"

#include <algorithm>

#include "platform/World.h"

namespace pt {

GameObject::GameObject(World& world, std::string objectName) : name(std::move(objectName)), world_(&world) {}

GameObject::~GameObject() = default;

RectTransform& GameObject::MakeRect(const RectTransform& r) {
    rect_ = std::make_unique<RectTransform>(r);
    return *rect_;
}

void GameObject::SetParent(GameObject* newParent) {
    if (parent_ == newParent) return;
    world_->OnStructureChanged();
    if (parent_ != nullptr) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_ != nullptr) parent_->children_.push_back(this);
    const bool parentActive = parent_ == nullptr || parent_->activeInHierarchy_;
    const bool nowActive = activeSelf_ && parentActive;
    // Moving an active object under an inactive parent turns it off here, with its own flag kept.
    if (nowActive != activeInHierarchy_) PropagateActive(nowActive);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    const bool parentActive = parent_ == nullptr || parent_->activeInHierarchy_;
    // Only the flag is stored under an inactive parent; PropagateActive reads it when the parent
    // turns active.
    if (!parentActive) return;
    PropagateActive(active);
}

void GameObject::PropagateActive(bool active) {
    if (activeInHierarchy_ == active) return;
    activeInHierarchy_ = active;
    if (world_->booted()) {
        // A hook may change this object's components or activity again; index loops keep
        // going safely over components added meanwhile.
        for (std::size_t i = 0; i < components_.size() && activeInHierarchy_ == active; ++i) {
            // The reference survives growth of the list, since the components live on the heap
            // behind unique_ptr.
            Component& c = *components_[i];
            if (active) {
                if (!c.awoken_) {
                    c.awoken_ = true;
                    c.Awake();
                }
                // Awake may have disabled the component or deactivated the object, so both are
                // checked again.
                if (c.enabled_ && activeInHierarchy_) world_->OnComponentActing(c, true);
            } else {
                world_->OnComponentActing(c, false);
                // Deactivating the object ends its sequences; disabling one component leaves them
                // running.
                world_->sequences().StopAllOf(c);
            }
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        GameObject* child = children_[i];
        // If a hook switched this object off during the loop above, the children get false, not
        // the outdated request.
        if (child->activeSelf_) child->PropagateActive(active && activeInHierarchy_);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.object_ = this;
    components_.push_back(std::move(component));
    world_->Register(c);
    if (world_->booted() && activeInHierarchy_) {
        c.awoken_ = true;
        c.Awake();
        if (c.enabled_ && activeInHierarchy_) world_->OnComponentActing(c, true);
    }
}

}  // namespace pt
