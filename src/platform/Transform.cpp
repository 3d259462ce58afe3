#include "platform/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/GameObject.h"

namespace pt {

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p != nullptr ? &p->transform : nullptr;
}

glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
    m *= glm::mat4_cast(localRotation);
    return glm::scale(m, localScale);
}

std::uint64_t TransformFreeze::current_ = 0;
std::uint64_t TransformFreeze::last_ = 0;

TransformFreeze::TransformFreeze() { current_ = ++last_; }
TransformFreeze::~TransformFreeze() { current_ = 0; }

glm::mat4 Transform::WorldMatrix() const {
    const std::uint64_t freeze = TransformFreeze::current_;
    if (freeze != 0 && frozenAt_ == freeze) return frozenWorld_;
    const Transform* p = parent();
    const glm::mat4 world = p != nullptr ? p->WorldMatrix() * LocalMatrix() : LocalMatrix();
    if (freeze != 0) {
        frozenWorld_ = world;
        frozenAt_ = freeze;
    }
    return world;
}

Vec3 Transform::position() const {
    const Transform* p = parent();
    return p != nullptr ? Vec3(p->WorldMatrix() * glm::vec4(localPosition, 1.0f)) : localPosition;
}

void Transform::SetPosition(const Vec3& worldPosition) {
    const Transform* p = parent();
    localPosition = p != nullptr ? Vec3(glm::inverse(p->WorldMatrix()) * glm::vec4(worldPosition, 1.0f)) : worldPosition;
}

Quat Transform::rotation() const {
    const Transform* p = parent();
    return p != nullptr ? p->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const Quat& worldRotation) {
    const Transform* p = parent();
    localRotation = p != nullptr ? glm::inverse(p->rotation()) * worldRotation : worldRotation;
}

Vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p != nullptr ? p->lossyScale() * localScale : localScale;
}

}  // namespace pt
