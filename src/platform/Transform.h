#pragma once
// Position, rotation and scale of an object relative to its parent.
#include <cstdint>

#include <glm/mat4x4.hpp>

#include "platform/Math.h"

namespace pt {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    Vec3 localPosition{0.0f};
    Quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 localScale{1.0f};

    GameObject& gameObject() const { return *owner_; }
    Transform* parent() const;

    glm::mat4 LocalMatrix() const;
    glm::mat4 WorldMatrix() const;

    Vec3 position() const;
    void SetPosition(const Vec3& worldPosition);
    Quat rotation() const;
    void SetRotation(const Quat& worldRotation);
    Vec3 lossyScale() const;

    Vec3 localEulerAngles() const { return EulerDegreesFromQuat(localRotation); }
    void SetLocalEulerAngles(const Vec3& degrees) { localRotation = QuatFromEulerDegrees(degrees); }
    Vec3 eulerAngles() const { return EulerDegreesFromQuat(rotation()); }
    void SetEulerAngles(const Vec3& degrees) { SetRotation(QuatFromEulerDegrees(degrees)); }

private:
    friend class TransformFreeze;
    GameObject* owner_;
    // The world matrix as worked out during the freeze numbered frozenAt_ (0: none).
    mutable glm::mat4 frozenWorld_{1.0f};
    mutable std::uint64_t frozenAt_ = 0;
};

// While one lives, the caller promises that no transform changes: each world matrix is
// worked out once (its parents' with it) and reused until the freeze ends. The physics
// step reads every body's and collider's placement this way; the numbers are the same as
// worked out afresh each time. Main thread only.
class TransformFreeze {
public:
    TransformFreeze();
    TransformFreeze(const TransformFreeze&) = delete;
    TransformFreeze& operator=(const TransformFreeze&) = delete;
    ~TransformFreeze();

private:
    friend class Transform;
    static std::uint64_t current_;  // the freeze under way, 0 when none
    static std::uint64_t last_;
};

}  // namespace pt
