#pragma once
// The object a Box2D fixture belongs to: each collider's fixture keeps it in its user data.
#include <box2d/b2_fixture.h>

namespace pt {

class GameObject;

inline GameObject* ObjectOf(b2Fixture* f) { return reinterpret_cast<GameObject*>(f->GetUserData().pointer); }

}  // namespace pt
