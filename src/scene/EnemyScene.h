#pragma once
// The enemy: its moving root with the body the weapons hit, the five kinds and their
// colour variants, the dangling base, the three plates and the three rings of shield
// pieces with their spins, the hit effects, and the entrance glow the battle shows.
namespace pt {

class World;
struct SceneContext;
struct SceneRefs;

void BuildEnemyScene(World& world, const SceneContext& context, SceneRefs& refs);

}  // namespace pt
