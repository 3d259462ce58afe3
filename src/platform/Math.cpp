/*
 * Converts between Euler angles in degrees and quaternions, with both directions sharing one
 * rotation order.
 */
#include "platform/Math.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

namespace pt {

Quat QuatFromEulerDegrees(const Vec3& degrees) {
    const Vec3 r = glm::radians(degrees);
    const Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
    const Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
    const Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
    return qy * qx * qz;
}

Vec3 EulerDegreesFromQuat(const Quat& q) {
    // Inverse of QuatFromEulerDegrees (Y * X * Z order).
    const glm::mat4 m = glm::mat4_cast(q);
    float y = 0, x = 0, z = 0;
    glm::extractEulerAngleYXZ(m, y, x, z);
    Vec3 d = glm::degrees(Vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        if (d[i] < 0.0f) d[i] += 360.0f;
        // A tiny negative angle such as -0.000001 rounds to exactly 360 in the addition above, so
        // this test brings it back to 0.
        if (d[i] >= 360.0f) d[i] -= 360.0f;
    }
    return d;
}

}  // namespace pt
