#include "platform/ui/Button.h"

namespace pt {

void Button::Run(const std::vector<Binding>& bindings) {
    // A handler may rebind or hide this button; iterate over a copy.
    const std::vector<Binding> calls = bindings;
    for (const Binding& b : calls)
        if (b.target != nullptr) b.target->Call(b.operation, b.arg);
}

void Button::OnPointerDown(Vec2) {
    if (!interactable) return;
    isPressed_ = true;
    Run(onPressed);
}

void Button::OnPointerUp(Vec2, bool stillOver) {
    if (!isPressed_) return;
    isPressed_ = false;
    Run(onReleased);
    if (stillOver && interactable) Run(onClick);
}

}  // namespace pt
