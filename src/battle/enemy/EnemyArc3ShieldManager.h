#pragma once
// A piece of the Arc3 ring (two pieces), or with amIArc3Shield off the closed full
// ring: always blue; breaking an Arc3 piece counts it off its ring, and either hides
// itself. Its picture and its bulge are on a child.
#include "battle/enemy/EnemyShieldPiece.h"

namespace pt {

class EnemyArc3ShieldManager final : public EnemyShieldPiece {
public:
    // Wear per counted hit, raised by the weapon skill shop's blue-shield skill.
    static float increasingArc3SShieldHealthAmtBlue;

    EnemyArc3ShieldManager();
    std::string_view TypeName() const override { return "EnemyArc3ShieldManager"; }
    void Reflect(FieldVisitor& v) override;

    // On for the two Arc3 ring pieces, off for the full ring.
    bool amIArc3Shield = true;

protected:
    bool IsYellow() const override { return false; }
    float WearPerHit() const override { return increasingArc3SShieldHealthAmtBlue; }
    void OnShown() override;
    bool SpawnsBeforeBulge() const override { return true; }
    void Break() override;
};

}  // namespace pt
