#pragma once
// A rectangle of `size` centred on `offset` in its object's own space (the object's
// scale and rotation apply). Changing the size at run time rebuilds the fixture before
// the next physics step.
#include <vector>

#include "platform/physics/Collider2D.h"

namespace pt {

class BoxCollider2D final : public Collider2D {
public:
    std::string_view TypeName() const override { return "BoxCollider2D"; }
    void Reflect(FieldVisitor& v) override {
        v.Field("size", size);
        v.Field("offset", offset);
    }

    Vec2 size{1.0f, 1.0f};

protected:
    const std::vector<std::vector<Vec2>>& Pieces() override;

private:
    std::vector<std::vector<Vec2>> pieces_;
};

}  // namespace pt
