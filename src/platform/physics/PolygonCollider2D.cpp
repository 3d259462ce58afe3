/*
 * Cuts the outline into convex pieces shifted by the offset, and cuts again only when points or
 * offset differ from the last cut.
 */
#include "platform/physics/PolygonCollider2D.h"

#include "platform/physics/ConvexSplit.h"

namespace pt {

const std::vector<std::vector<Vec2>>& PolygonCollider2D::Pieces() {
    if (points != cutPoints_ || offset != cutOffset_) {
        cutPoints_ = points;
        cutOffset_ = offset;
        pieces_ = SplitIntoConvex(points, kMaxPiecePoints);
        for (std::vector<Vec2>& piece : pieces_)
            for (Vec2& p : piece) p += offset;
    }
    return pieces_;
}

}  // namespace pt
