#pragma once
// The 2D physics world (Box2D behind it): bodies whose positions the game sets, trigger
// colliders, and the layers that decide which pairs report contacts.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Math.h"

class b2World;
class b2Body;
class b2Fixture;

namespace pt {

class GameObject;
class Component;

enum class BodyType { Static, Kinematic, Dynamic };

class Physics2D {
public:
    static constexpr int kLayers = 32;

    Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;
    ~Physics2D();

    // Which layers meet: a contact is reported only for pairs whose layers meet. Every
    // pair meets until told otherwise.
    void SetLayersMeet(int a, int b, bool meet);
    bool LayersMeet(int a, int b) const;

    b2World& box2d() { return *world_; }

    // One physics step; the contacts that began during it are kept for TakeBeganContacts.
    void Step(float dt);

    struct ContactPair {
        GameObject* a;
        GameObject* b;
    };
    std::vector<ContactPair> TakeBeganContacts();

    // Called by the contact listener (fixtures carry their collider component).
    void OnBegin(b2Fixture* a, b2Fixture* b);
    // A collider that goes away forgets its pending contacts.
    void Forget(const GameObject* object);

private:
    class Listener;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<Listener> listener_;
    std::array<uint32_t, kLayers> meets_{};
    std::vector<ContactPair> began_;
};

}  // namespace pt
