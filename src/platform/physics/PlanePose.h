#pragma once
// Where an object stands in the plane the 2D physics works in: its world position and
// the angle its x axis makes with the world's. An object turned half round y (mirrored
// art) has the angle its x axis shows on screen, so its collider lines up with its art.
#include "platform/Math.h"

namespace pt {

class Transform;

struct PlanePose {
    Vec2 position{0.0f};
    float angle = 0.0f;  // radians
};

PlanePose PlanePoseOf(const Transform& transform);

// The same angle within (-pi, pi].
float WrapAngle(float radians);

}  // namespace pt
