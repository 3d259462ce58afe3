#pragma once
// The shooting stars that cross the battle's sky: each time the group is shown, and
// whenever a battle is set up, each of its four stars flies with even odds. The group's
// animation ends by hiding it.
#include <array>

#include "platform/Component.h"

namespace pt {

class Random;

class ShootingStarAnim : public Component {
public:
    static constexpr std::size_t kStars = 4;

    std::string_view TypeName() const override { return "ShootingStarAnim"; }
    const OperationTable* Ops() const override;

    void OnEnable() override;
    void BeginShootingStar();
    void TurnOffMastah();

    // --- scene references ---
    Random* random = nullptr;
    GameObject* ShootingStarMastah = nullptr;
    std::array<GameObject*, kStars> ShootingStarGO{};  // in the order they are drawn
};

}  // namespace pt
