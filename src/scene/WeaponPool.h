#pragma once
// The 30 pooled copies of the equipped weapon the hero throws, and the sparks a copy
// strikes off a shield.
namespace pt {

class World;
struct SceneRefs;

void BuildWeaponPool(World& world, SceneRefs& refs);

}  // namespace pt
