#pragma once
// The hero on its planet, the stage title shown as a battle begins, and the music.
namespace pt {

class World;
struct SceneContext;
struct SceneRefs;

void BuildBattleActors(World& world, const SceneContext& context, SceneRefs& refs);

}  // namespace pt
