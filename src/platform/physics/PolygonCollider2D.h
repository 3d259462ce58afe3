#pragma once
// A polygon collider: one outline (either winding, no holes) in its object's own space.
// Box2D takes only small convex polygons, so a concave or long outline (a shield ring's
// arc) becomes several convex fixtures; they still report a contact once per object.
#include <vector>

#include "platform/physics/Collider2D.h"

namespace pt {

class PolygonCollider2D final : public Collider2D {
public:
    std::string_view TypeName() const override { return "PolygonCollider2D"; }
    void Reflect(FieldVisitor& v) override { v.Field("offset", offset); }

    std::vector<Vec2> points;

protected:
    const std::vector<std::vector<Vec2>>& Pieces() override;

private:
    // The outline and offset the pieces were cut from (cutting is done only on a change).
    std::vector<Vec2> cutPoints_;
    Vec2 cutOffset_{0.0f};
    std::vector<std::vector<Vec2>> pieces_;
};

}  // namespace pt
