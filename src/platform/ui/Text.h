#pragma once
#include <string>

#include "platform/ui/Graphic.h"

namespace pt {

class Text : public Graphic {
public:
    enum class Align { Left, Center, Right };

    Text() { raycastTarget = false; }
    std::string_view TypeName() const override { return "Text"; }
    void Reflect(FieldVisitor& v) override {
        v.Field("text", text);
        v.Field("fontSize", fontSize);
    }

    std::string text;
    float fontSize = 48.0f;  // canvas units
    Align align = Align::Center;
    bool bold = true;
    // A vertical colour gradient over the glyphs, from top to bottom (tinted by color).
    bool gradient = false;
    Color gradientTop = kWhite;
    Color gradientBottom = kWhite;
    // A dark outline keeps light text readable over the bright art.
    float outline = 0.0f;
    Color outlineColor{0.0f, 0.0f, 0.0f, 0.6f};
};

}  // namespace pt
