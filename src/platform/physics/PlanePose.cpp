/*
 * Reduces a 3D transform to a position and heading in the plane, and folds angles into one turn.
 */
#include "platform/physics/PlanePose.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/Transform.h"

namespace pt {

PlanePose PlanePoseOf(const Transform& transform) {
    const Vec3 p = transform.position();
    const Vec3 x = transform.rotation() * Vec3(1.0f, 0.0f, 0.0f);
    return {Vec2(p.x, p.y), std::atan2(x.y, x.x)};
}

float WrapAngle(float radians) {
    const float turn = glm::two_pi<float>();
    float a = std::remainder(radians, turn);
    // std::remainder can return -pi, which becomes pi here; 3pi/2 becomes -pi/2.
    if (a <= -glm::pi<float>()) a += turn;
    return a;
}

}  // namespace pt
