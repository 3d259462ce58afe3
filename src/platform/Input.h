#pragma once
// A pointer event in canvas units (1080 x 1920, origin at the centre, y up).
#include "platform/Math.h"

namespace pt {

// Scroll: a mouse wheel, or the keys that scroll a list, over `position`.
enum class PointerPhase { Down, Move, Up, Scroll };

struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    Vec2 position{0.0f};
    // Scroll only: wheel notches, positive when rolled away from the player (towards the
    // top of a list), and whole pages (Page Up is +1).
    float notches = 0.0f;
    int pages = 0;
};

}  // namespace pt
