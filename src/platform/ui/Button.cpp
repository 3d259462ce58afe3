/*
 * Turns pointer presses into calls on bound operations: down runs onPressed, up runs onReleased
 * and then, if still over the button, onClick. isPressed_ links the two, so an up without an
 * accepted press does nothing.
 */
#include "platform/ui/Button.h"

#include <string>

#include "platform/Assert.h"
#include "platform/GameObject.h"

namespace pt {

void Button::Run(const std::vector<Binding>& bindings) {
    // A handler may rebind or hide this button; iterate over a copy.
    const std::vector<Binding> calls = bindings;
    for (const Binding& b : calls) {
        PT_ASSERT(b.target != nullptr, "button '" + gameObject().name + "' is bound to '" + b.operation + "' of no component");
        const bool called = b.target->Call(b.operation, b.arg);
        PT_ASSERT(called, "button '" + gameObject().name + "' is bound to '" + b.operation + "', which " +
                                  std::string(b.target->TypeName()) + " lacks");
    }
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
    // interactable is read again because a handler may have turned it off since the press.
    if (stillOver && interactable) Run(onClick);
}

}  // namespace pt
