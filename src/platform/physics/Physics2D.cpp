#include "platform/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <utility>

#include "platform/GameObject.h"

namespace pt {

class Physics2D::Listener final : public b2ContactListener {
public:
    explicit Listener(Physics2D& owner) : owner_(owner) {}
    void BeginContact(b2Contact* contact) override { owner_.OnBegin(contact->GetFixtureA(), contact->GetFixtureB()); }

private:
    Physics2D& owner_;
};

namespace {
GameObject* ObjectOf(b2Fixture* f) { return reinterpret_cast<GameObject*>(f->GetUserData().pointer); }
}  // namespace

Physics2D::Physics2D() : world_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))), listener_(std::make_unique<Listener>(*this)) {
    meets_.fill(~0u);
    world_->SetContactListener(listener_.get());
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

void Physics2D::Step(float dt) { world_->Step(dt, 4, 2); }

void Physics2D::OnBegin(b2Fixture* a, b2Fixture* b) {
    GameObject* oa = ObjectOf(a);
    GameObject* ob = ObjectOf(b);
    if (oa == nullptr || ob == nullptr || oa == ob) return;
    if (!LayersMeet(oa->layer, ob->layer)) return;
    began_.push_back({oa, ob});
}

std::vector<Physics2D::ContactPair> Physics2D::TakeBeganContacts() { return std::exchange(began_, {}); }

void Physics2D::Forget(const GameObject* object) {
    std::erase_if(began_, [&](const ContactPair& p) { return p.a == object || p.b == object; });
}

}  // namespace pt
