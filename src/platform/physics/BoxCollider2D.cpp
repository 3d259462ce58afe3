#include "platform/physics/BoxCollider2D.h"

namespace pt {

const std::vector<std::vector<Vec2>>& BoxCollider2D::Pieces() {
    const Vec2 h = size * 0.5f;
    // Written over in place: this runs before every physics step.
    pieces_.resize(1);
    pieces_[0].assign({offset + Vec2(-h.x, -h.y), offset + Vec2(h.x, -h.y), offset + Vec2(h.x, h.y), offset + Vec2(-h.x, h.y)});
    return pieces_;
}

}  // namespace pt
