#pragma once
// Something drawn on a canvas that can also be hit by a press.
#include "platform/Component.h"
#include "platform/Math.h"

namespace pt {

class Graphic : public Component {
public:
    Color color = kWhite;
    // Presses on this element stop here (and go to its nearest handler).
    bool raycastTarget = true;
};

}  // namespace pt
