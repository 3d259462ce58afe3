#pragma once
// The target the hero throws at until the enemy is built: parked above the screen,
// brought down to its rest height by the battle.
namespace pt {

class World;
struct SceneContext;
struct SceneRefs;

void BuildStandInEnemy(World& world, const SceneContext& context, SceneRefs& refs);

}  // namespace pt
