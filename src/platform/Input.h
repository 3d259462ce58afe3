#pragma once
// A pointer event in canvas units (1080 x 1920, origin at the centre, y up).
#include "platform/Math.h"

namespace pt {

enum class PointerPhase { Down, Move, Up };

struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    Vec2 position{0.0f};
};

}  // namespace pt
