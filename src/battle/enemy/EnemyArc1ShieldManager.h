#pragma once
// A piece of the Arc1 ring (four pieces): yellow or blue as the stage set-up says;
// breaking counts one piece off the ring and hides the piece.
#include "battle/enemy/EnemyShieldPiece.h"

namespace pt {

class EnemyArc1ShieldManager final : public EnemyShieldPiece {
public:
    // Written by the stage set-up, read when a piece is shown.
    static bool yellowSpriteArc1YesBool;
    // Wear per counted hit, raised by the weapon skill shop.
    static float increasingArc1ShieldHealthAmtYellow;
    static float increasingArc1ShieldHealthAmtBlue;

    EnemyArc1ShieldManager();
    std::string_view TypeName() const override { return "EnemyArc1ShieldManager"; }

protected:
    bool IsYellow() const override { return yellowSpriteArc1YesBool; }
    float WearPerHit() const override;
    void Break() override;
};

}  // namespace pt
