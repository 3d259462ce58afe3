#pragma once
// The orthographic camera: it sees orthographicSize world units above and below its
// centre, in the 9:16 portrait frame.
#include "platform/Component.h"
#include "platform/Math.h"

namespace pt {

class Camera : public Component {
public:
    std::string_view TypeName() const override { return "Camera"; }
    float orthographicSize = 5.0f;
    Color background = Rgb(0x0B0E24);
    static constexpr float kAspect = 9.0f / 16.0f;

    float halfWidth() const { return orthographicSize * kAspect; }
};

}  // namespace pt
