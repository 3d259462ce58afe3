#include "platform/physics/Physics2D.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/physics/FixtureCandidates.h"
#include "platform/physics/FixtureObject.h"
#include "platform/physics/PhysicsBody.h"

// Box2D times every part of a step with two clock reads for its profile
// (b2World::GetProfile), which the game never reads; those reads were a twentieth of a
// headless run. The library calls its timer through the dynamic linker, so these
// definitions stand in for its own and read no clock.
b2Timer::b2Timer() = default;
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0.0f; }

namespace pt {

class Physics2D::Listener final : public b2ContactListener {
public:
    explicit Listener(Physics2D& owner) : owner_(owner) {}
    void BeginContact(b2Contact* contact) override { owner_.OnBegin(contact->GetFixtureA(), contact->GetFixtureB()); }
    void EndContact(b2Contact* contact) override { owner_.OnEnd(contact->GetFixtureA(), contact->GetFixtureB()); }

private:
    Physics2D& owner_;
};

namespace {
uint32_t LayerBit(int layer) {
    return layer >= 0 && layer < Physics2D::kLayers ? 1u << static_cast<unsigned>(layer) : 0u;
}

// Box2D's own iteration counts for a step; our bodies are placed, not solved, so the
// defaults are more than enough.
constexpr int32 kVelocityIterations = 4;
constexpr int32 kPositionIterations = 2;

// Segments shorter than this are tested as a point (a two-vertex proxy needs two places).
constexpr float kShortestPath = 1e-6f;
}  // namespace

// Fixtures whose layers do not meet never become a Box2D contact at all.
class Physics2D::Filter final : public b2ContactFilter {
public:
    explicit Filter(const Physics2D& owner) : owner_(owner) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        if (!b2ContactFilter::ShouldCollide(a, b)) return false;
        const GameObject* oa = ObjectOf(a);
        const GameObject* ob = ObjectOf(b);
        return oa == nullptr || ob == nullptr || owner_.LayersMeet(oa->layer, ob->layer);
    }

private:
    const Physics2D& owner_;
};

Physics2D::Physics2D()
    : world_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))),
      listener_(std::make_unique<Listener>(*this)),
      filter_(std::make_unique<Filter>(*this)) {
    meets_.fill(~0u);
    world_->SetContactListener(listener_.get());
    world_->SetContactFilter(filter_.get());
}

Physics2D::~Physics2D() = default;

void Physics2D::SetLayersMeet(int a, int b, bool meet) {
    const auto bitA = 1u << static_cast<unsigned>(a);
    const auto bitB = 1u << static_cast<unsigned>(b);
    auto& rowA = meets_[static_cast<std::size_t>(a)];
    auto& rowB = meets_[static_cast<std::size_t>(b)];
    if (meet) {
        rowA |= bitB;
        rowB |= bitA;
    } else {
        rowA &= ~bitB;
        rowB &= ~bitA;
    }
}

bool Physics2D::LayersMeet(int a, int b) const {
    if (a < 0 || b < 0 || a >= kLayers || b >= kLayers) return false;
    return (meets_[static_cast<std::size_t>(a)] & (1u << static_cast<unsigned>(b))) != 0;
}

void Physics2D::AddBody(PhysicsBody& body) { bodies_.push_back(&body); }

void Physics2D::RemoveBody(PhysicsBody& body) {
    const auto it = std::find(bodies_.begin(), bodies_.end(), &body);
    if (it == bodies_.end()) return;
    // The step walks the list by index: leave a hole there and close it afterwards.
    if (steppingBodies_) {
        *it = nullptr;
    } else {
        bodies_.erase(it);
    }
}

void Physics2D::Step(float dt) {
    steppingBodies_ = true;
    {
        // Moving bodies to their objects changes no object.
        const TransformFreeze still;
        for (std::size_t i = 0; i < bodies_.size(); ++i)
            if (bodies_[i] != nullptr) bodies_[i]->SyncFromTransform();
    }
    for (std::size_t i = 0; i < bodies_.size(); ++i)
        if (bodies_[i] != nullptr) bodies_[i]->SweepSinceLastStep();
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    for (std::size_t i = 0; i < bodies_.size(); ++i)
        if (bodies_[i] != nullptr) bodies_[i]->SyncToTransform();
    steppingBodies_ = false;
    std::erase(bodies_, nullptr);

    for (Touch& t : touches_) {
        const bool touching = t.fixturePairs > 0;
        if ((touching || t.swept) && !t.touchedAtLastStep && LayersMeet(t.a->layer, t.b->layer)) began_.push_back({t.a, t.b});
        t.touchedAtLastStep = touching;
        t.swept = false;
    }
    std::erase_if(touches_, [](const Touch& t) { return t.fixturePairs == 0 && !t.touchedAtLastStep; });
}

Physics2D::Touch& Physics2D::TouchOf(GameObject* a, GameObject* b) {
    for (Touch& t : touches_)
        if ((t.a == a && t.b == b) || (t.a == b && t.b == a)) return t;
    touches_.push_back(Touch{a, b});
    return touches_.back();
}

void Physics2D::OnBegin(b2Fixture* a, b2Fixture* b) {
    GameObject* oa = ObjectOf(a);
    GameObject* ob = ObjectOf(b);
    if (oa == nullptr || ob == nullptr || oa == ob) return;
    ++TouchOf(oa, ob).fixturePairs;
}

void Physics2D::OnEnd(b2Fixture* a, b2Fixture* b) {
    const GameObject* oa = ObjectOf(a);
    const GameObject* ob = ObjectOf(b);
    for (Touch& t : touches_)
        if (((t.a == oa && t.b == ob) || (t.a == ob && t.b == oa)) && t.fixturePairs > 0) {
            --t.fixturePairs;
            return;
        }
}

void Physics2D::ReportSwept(b2Fixture* moving, b2Fixture* other) {
    GameObject* om = ObjectOf(moving);
    GameObject* oo = ObjectOf(other);
    if (om == nullptr || oo == nullptr || om == oo) return;
    TouchOf(om, oo).swept = true;
}

std::vector<Physics2D::ContactPair> Physics2D::TakeBeganContacts() { return std::exchange(began_, {}); }

void Physics2D::Forget(const GameObject* object) {
    std::erase_if(began_, [&](const ContactPair& p) { return p.a == object || p.b == object; });
    std::erase_if(touches_, [&](const Touch& t) { return t.a == object || t.b == object; });
}

GameObject* Physics2D::FirstTouched(Vec2 from, Vec2 to, float radius, uint32_t layerMask) {
    if (layerMask == 0) return nullptr;
    FixtureCandidates query(candidates_);
    b2AABB box;
    box.lowerBound = b2Vec2(std::min(from.x, to.x) - radius, std::min(from.y, to.y) - radius);
    box.upperBound = b2Vec2(std::max(from.x, to.x) + radius, std::max(from.y, to.y) + radius);
    world_->QueryAABB(&query, box);

    // The circle's whole way is a capsule: a segment with the circle's radius.
    const b2Vec2 path[2] = {b2Vec2(from.x, from.y), b2Vec2(to.x, to.y)};
    b2DistanceProxy way;
    way.Set(path, glm::length(to - from) > kShortestPath ? 2 : 1, radius);
    b2DistanceProxy start;
    start.Set(path, 1, radius);
    b2Transform identity;
    identity.SetIdentity();

    GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (b2Fixture* f : query.found) {
        GameObject* o = ObjectOf(f);
        if (o == nullptr || (LayerBit(o->layer) & layerMask) == 0) continue;
        b2DistanceInput input;
        input.proxyA = way;
        input.proxyB.Set(f->GetShape(), 0);
        input.transformA = identity;
        input.transformB = f->GetBody()->GetTransform();
        input.useRadii = true;
        b2SimplexCache cache;
        cache.count = 0;
        b2DistanceOutput output;
        b2Distance(&output, &cache, &input);
        if (output.distance > 0.0f) continue;
        // Among several, the one nearest to where the circle set out is met first.
        input.proxyA = start;
        cache.count = 0;
        b2Distance(&output, &cache, &input);
        if (output.distance < bestDistance) {
            bestDistance = output.distance;
            best = o;
        }
    }
    return best;
}

}  // namespace pt
