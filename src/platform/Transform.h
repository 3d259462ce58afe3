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

    // Change whenever the world matrix (or the world rotation) may have changed; while a
    // stamp stays the same its value is the same bit for bit, and so is whatever is
    // worked out from it alone.
    struct WorldStamp {
        std::uint64_t matrix = 0;
        std::uint64_t rotation = 0;
        friend bool operator==(const WorldStamp&, const WorldStamp&) = default;
    };
    WorldStamp worldStamp() const { return {matrixStamp(), rotationStamp()}; }
    std::uint64_t matrixStamp() const;
    std::uint64_t rotationStamp() const;

    Vec3 localEulerAngles() const { return EulerDegreesFromQuat(localRotation); }
    void SetLocalEulerAngles(const Vec3& degrees) { localRotation = QuatFromEulerDegrees(degrees); }
    Vec3 eulerAngles() const { return EulerDegreesFromQuat(rotation()); }
    void SetEulerAngles(const Vec3& degrees) { SetRotation(QuatFromEulerDegrees(degrees)); }

private:
    friend class TransformFreeze;
    // What a world value was last worked out from: this transform's own values, bit for
    // bit, and the parent's world value by its stamp. While both stand the value is
    // reused: it is the very same product as worked out afresh. Stamps come from one
    // counter, so a parent made anew never matches an old one. Main thread only.
    struct Inputs {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    static_assert(sizeof(Inputs) == 10 * sizeof(float), "compared bit for bit: no padding");
    template <class T, class From>
    struct Cached {
        T value;
        From from;
        const Transform* parent = nullptr;
        std::uint64_t parentStamp = 0;
        std::uint64_t stamp = 0;      // 0: not worked out yet
        std::uint64_t checkedIn = 0;  // the freeze in which it was last found good
    };
    const glm::mat4& World() const;
    // The inverse of the world matrix, kept with the world matrix's stamp.
    const glm::mat4& InverseWorld() const;
    const Quat& Rotation() const;
    Inputs Own() const { return {localPosition, localRotation, localScale}; }

    GameObject* owner_;
    mutable Cached<glm::mat4, Inputs> world_;
    mutable Cached<Quat, Quat> rotation_;
    mutable glm::mat4 inverseWorld_{1.0f};
    mutable std::uint64_t inverseOf_ = 0;  // the world matrix's stamp it inverts (0: none)
    static std::uint64_t lastStamp_;
};

// While one lives, the caller promises that no transform changes: a world value found
// good once is not checked again (nor its parents') until the freeze ends. The physics
// step reads every body's and collider's placement this way. Main thread only.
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
