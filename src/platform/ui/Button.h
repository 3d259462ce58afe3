#pragma once
// A touchable element: pressed, released and click handlers bound to named operations.
#include <vector>

#include "platform/Component.h"
#include "platform/Operations.h"

namespace pt {

class Button : public Component {
public:
    std::string_view TypeName() const override { return "Button"; }
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(Vec2 canvasPosition) override;
    void OnPointerUp(Vec2 canvasPosition, bool stillOver) override;
    void OnDisable() override { isPressed_ = false; }

    bool interactable = true;
    std::vector<Binding> onPressed;   // finger down
    std::vector<Binding> onReleased;  // finger up, wherever it is
    std::vector<Binding> onClick;     // finger up over the button after a press on it
    // Face shown while held (empty keeps the image's own sprite, darkened).
    std::string pressedSprite;

    bool isPressed() const { return isPressed_; }

private:
    void Run(const std::vector<Binding>& bindings);
    bool isPressed_ = false;
};

}  // namespace pt
