#pragma once
// The 2D physics world (Box2D behind it): bodies whose positions the game sets, trigger
// colliders, and the layers that decide which pairs report contacts.
//
// Contacts are counted per pair of objects: a collider made of several convex pieces,
// or a fixture rebuilt because its size changed, reports a pair once, when the two
// objects start touching after a step in which they did not touch.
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
class PhysicsBody;

enum class BodyType { Static, Kinematic, Dynamic };

class Physics2D {
public:
    static constexpr int kLayers = 32;

    Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;
    ~Physics2D();

    // Which layers meet: a contact is reported only for pairs whose layers meet. Every
    // pair meets until told otherwise. Box2D does not even pair fixtures whose layers
    // do not meet.
    void SetLayersMeet(int a, int b, bool meet);
    bool LayersMeet(int a, int b) const;

    b2World& box2d() { return *world_; }

    // One physics step: bodies take their objects' poses, moved bodies sweep, Box2D
    // steps, the solver's moves go back to the objects; the pairs that began touching
    // are kept for TakeBeganContacts.
    void Step(float dt);

    struct ContactPair {
        GameObject* a;
        GameObject* b;
    };
    std::vector<ContactPair> TakeBeganContacts();

    // Called by the contact listener (fixtures carry their collider's GameObject).
    void OnBegin(b2Fixture* a, b2Fixture* b);
    void OnEnd(b2Fixture* a, b2Fixture* b);
    // A moving fixture passed through `other` between two steps without touching it at
    // either end: reported with the next step's contacts.
    void ReportSwept(b2Fixture* moving, b2Fixture* other);
    // A collider that goes away forgets its pending contacts.
    void Forget(const GameObject* object);

    // Bodies that follow their objects register here for the calls around each step.
    void AddBody(PhysicsBody& body);
    void RemoveBody(PhysicsBody& body);

    // The collider object, on one of the layers in `layerMask` (bit n = layer n), that a
    // circle of `radius` touches first on its way from `from` to `to` (nullptr: none).
    GameObject* FirstTouched(Vec2 from, Vec2 to, float radius, uint32_t layerMask);

private:
    class Listener;
    class Filter;
    struct Touch {
        GameObject* a;
        GameObject* b;
        int fixturePairs = 0;            // fixture pairs of a and b that touch now
        bool touchedAtLastStep = false;  // a and b touched when the last step ended
        bool swept = false;              // passed through each other since the last step
    };
    Touch& TouchOf(GameObject* a, GameObject* b);

    std::unique_ptr<b2World> world_;
    std::unique_ptr<Listener> listener_;
    std::unique_ptr<Filter> filter_;
    std::array<uint32_t, kLayers> meets_{};
    // In the order the pairs first met, so reports come in the same order every run.
    std::vector<Touch> touches_;
    std::vector<ContactPair> began_;
    std::vector<PhysicsBody*> bodies_;
    // FirstTouched's candidates, kept between calls (every flying particle asks each frame).
    std::vector<b2Fixture*> candidates_;
    bool steppingBodies_ = false;
};

}  // namespace pt
