#pragma once
// A UI root (or a panel inside one) that can be drawn or not, in a sort order, and can
// ignore touches as a whole.
#include "platform/Component.h"

namespace pt {

class Canvas : public Component {
public:
    std::string_view TypeName() const override { return "Canvas"; }
    int sortOrder = 0;
    // The panel is drawn but lets presses through to whatever is behind it.
    bool ignoreTouches = false;
};

}  // namespace pt
