/*
 * Returns the stored pose while transform and stamp both match; otherwise recomputes it,
 * overwriting what earlier references see.
 */
#include "platform/physics/KeptPlanePose.h"

namespace pt {

const PlanePose& KeptPlanePose::Of(const Transform& transform) {
    const Transform::WorldStamp now = transform.worldStamp();
    if (of_ != &transform || at_ != now) {
        pose_ = PlanePoseOf(transform);
        of_ = &transform;
        at_ = now;
    }
    return pose_;
}

}  // namespace pt
