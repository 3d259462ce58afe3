#pragma once
// A rectangular shield plate: yellow or blue as the stage set-up says, its hit box
// shrinking or growing with its crack picture; breaking stops its body and hides it.
#include <array>

#include "battle/enemy/EnemyShieldPiece.h"

namespace pt {

class Rigidbody2D;
class BoxCollider2D;

class EnemyRectShieldManager final : public EnemyShieldPiece {
public:
    // Written by the stage set-up, read when a plate is shown.
    static bool yellowSpriteYesBool;
    // Wear per counted hit, raised by the weapon skill shop.
    static float increasingShieldHealthAmtYellow;
    static float increasingShieldHealthAmtBlue;

    EnemyRectShieldManager();
    std::string_view TypeName() const override { return "EnemyRectShieldManager"; }

    // --- scene references ---
    Rigidbody2D* jibunRB2D = nullptr;
    BoxCollider2D* jibunBC2D = nullptr;
    // The hit box of each crack picture.
    std::array<Vec2, kPictures> jibunBC2DSize{};

protected:
    bool IsYellow() const override { return yellowSpriteYesBool; }
    float WearPerHit() const override;
    void OnShown() override;
    void OnPictureChanged(int32_t picture) override;
    void Break() override;
};

}  // namespace pt
