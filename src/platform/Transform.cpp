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

glm::mat4 Transform::WorldMatrix() const {
    const Transform* p = parent();
    return p != nullptr ? p->WorldMatrix() * LocalMatrix() : LocalMatrix();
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
