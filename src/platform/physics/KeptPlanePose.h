#pragma once
// PlanePoseOf one transform, worked out again only when the transform's world values
// changed (most bodies stand still or sit on an object that does): the very same pose,
// without its arctangent every physics step.
#include "platform/Transform.h"
#include "platform/physics/PlanePose.h"

namespace pt {

class KeptPlanePose {
public:
    const PlanePose& Of(const Transform& transform);

private:
    const Transform* of_ = nullptr;
    Transform::WorldStamp at_;
    PlanePose pose_;
};

}  // namespace pt
