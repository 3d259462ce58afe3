#include "platform/physics/BoxCollider2D.h"

namespace pt {

const std::vector<std::vector<Vec2>>& BoxCollider2D::Pieces() {
    const Vec2 h = size * 0.5f;
    pieces_.assign(1, {offset + Vec2(-h.x, -h.y), offset + Vec2(h.x, -h.y), offset + Vec2(h.x, h.y), offset + Vec2(-h.x, h.y)});
    return pieces_;
}

}  // namespace pt
