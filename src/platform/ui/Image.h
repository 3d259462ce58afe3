#pragma once
#include <string>

#include "platform/ui/Graphic.h"

namespace pt {

class Image : public Graphic {
public:
    enum class Fill { None, Horizontal, Vertical, Radial };

    std::string_view TypeName() const override { return "Image"; }
    void Reflect(FieldVisitor& v) override {
        v.Field("sprite", sprite);
        v.Field("fillAmount", fillAmount);
    }

    std::string sprite;  // a name from the sprite atlas; empty draws a plain rectangle
    Fill fill = Fill::None;
    float fillAmount = 1.0f;
    bool preserveAspect = false;
};

}  // namespace pt
