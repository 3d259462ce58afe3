/*
 * Works out world placement from local values and converts world placement back into local values.
 * World() and Rotation() climb to the root by calling themselves on the parent, then recompute
 * only the levels whose own inputs or parent stamp differ. A new result takes a new stamp, which
 * makes the children recompute in turn when they are next read. InverseWorld() follows the same
 * stamp, and the setters use the parent's inverse to store local values.
 */
#include "platform/Transform.h"

#include <cstring>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/GameObject.h"

namespace pt {

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p != nullptr ? &p->transform : nullptr;
}

// Applies scale first, then rotation, then translation: with scale 2, no rotation and position
// (5,0,0), the point (1,0,0) lands on (7,0,0).
glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
    m *= glm::mat4_cast(localRotation);
    return glm::scale(m, localScale);
}

std::uint64_t Transform::lastStamp_ = 0;
std::uint64_t TransformFreeze::current_ = 0;
std::uint64_t TransformFreeze::last_ = 0;

// Numbers are not reused, so a checkedIn left from an earlier freeze cannot match this one.
TransformFreeze::TransformFreeze() { current_ = ++last_; }
TransformFreeze::~TransformFreeze() { current_ = 0; }

namespace {
// Stricter than ==, since 0.0 and -0.0 count as different, and a NaN with unchanged bits counts as
// the same.
bool SameBits(const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
}  // namespace

glm::mat4 Transform::WorldMatrix() const { return World(); }

const glm::mat4& Transform::World() const {
    const std::uint64_t freeze = TransformFreeze::current_;
    if (freeze != 0 && world_.checkedIn == freeze) return world_.value;
    world_.checkedIn = freeze;
    const Transform* p = parent();
    const glm::mat4* parentWorld = p != nullptr ? &p->World() : nullptr;
    // Read only after the parent's World() has run, which may just have given it a new stamp.
    const std::uint64_t parentStamp = p != nullptr ? p->world_.stamp : 0;
    const Inputs own = Own();
    if (world_.stamp != 0 && world_.parent == p && world_.parentStamp == parentStamp && SameBits(world_.from, own))
        return world_.value;
    world_.value = parentWorld != nullptr ? *parentWorld * LocalMatrix() : LocalMatrix();
    world_.from = own;
    world_.parent = p;
    world_.parentStamp = parentStamp;
    world_.stamp = ++lastStamp_;
    return world_.value;
}

const glm::mat4& Transform::InverseWorld() const {
    const glm::mat4& world = World();
    if (inverseOf_ != world_.stamp) {
        inverseWorld_ = glm::inverse(world);
        inverseOf_ = world_.stamp;
    }
    return inverseWorld_;
}

const Quat& Transform::Rotation() const {
    const std::uint64_t freeze = TransformFreeze::current_;
    if (freeze != 0 && rotation_.checkedIn == freeze) return rotation_.value;
    rotation_.checkedIn = freeze;
    const Transform* p = parent();
    const Quat* parentRotation = p != nullptr ? &p->Rotation() : nullptr;
    const std::uint64_t parentStamp = p != nullptr ? p->rotation_.stamp : 0;
    if (rotation_.stamp != 0 && rotation_.parent == p && rotation_.parentStamp == parentStamp &&
        SameBits(rotation_.from, localRotation))
        return rotation_.value;
    rotation_.value = parentRotation != nullptr ? *parentRotation * localRotation : localRotation;
    rotation_.from = localRotation;
    rotation_.parent = p;
    rotation_.parentStamp = parentStamp;
    rotation_.stamp = ++lastStamp_;
    return rotation_.value;
}

std::uint64_t Transform::matrixStamp() const {
    World();
    return world_.stamp;
}

std::uint64_t Transform::rotationStamp() const {
    Rotation();
    return rotation_.stamp;
}

// Needs only the parent's matrix: under an unrotated parent at (10,0,0) with scale 2, local
// (1,0,0) gives (12,0,0).
Vec3 Transform::position() const {
    const Transform* p = parent();
    return p != nullptr ? Vec3(p->WorldMatrix() * glm::vec4(localPosition, 1.0f)) : localPosition;
}

void Transform::SetPosition(const Vec3& worldPosition) {
    const Transform* p = parent();
    localPosition = p != nullptr ? Vec3(p->InverseWorld() * glm::vec4(worldPosition, 1.0f)) : worldPosition;
}

Quat Transform::rotation() const { return Rotation(); }

void Transform::SetRotation(const Quat& worldRotation) {
    const Transform* p = parent();
    localRotation = p != nullptr ? glm::inverse(p->rotation()) * worldRotation : worldRotation;
}

// Multiplies the scales axis by axis up to the root and leaves rotation out of it.
Vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p != nullptr ? p->lossyScale() * localScale : localScale;
}

}  // namespace pt
