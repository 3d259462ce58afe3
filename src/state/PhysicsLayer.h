#pragma once
// The physics layers the game gives its objects; the scene decides which pairs meet.
// Unscoped, so a layer compares with GameObject::layer as it is.
namespace pt {

enum PhysicsLayer : int {
    kThrownWeaponLayer = 10,
    kEnemyBodyLayer = 11,
    kShieldLayer = 12,
    kCollectorLayer = 15,  // the top bar's coin icon, where collected coins fly
};

}  // namespace pt
