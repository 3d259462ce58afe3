#pragma once
// Draws a sprite of the atlas at its object's transform, in world units.
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace pt {

class SpriteRenderer : public Component {
public:
    std::string_view TypeName() const override { return "SpriteRenderer"; }
    void Reflect(FieldVisitor& v) override {
        v.Field("sprite", sprite);
        v.Field("sortingOrder", sortingOrder);
    }

    std::string sprite;
    Color color = kWhite;
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    // World size of the drawn sprite before the transform's scale (0: the sprite's own size).
    Vec2 size{0.0f};
};

}  // namespace pt
