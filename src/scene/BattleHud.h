#pragma once
// The battle's overlay: the ammunition counter, the attack mode button, the progress
// bar, the tutorial hand, and the full-screen touch area under everything else.
namespace pt {

class World;
struct SceneRefs;

void BuildBattleHud(World& world, SceneRefs& refs);

}  // namespace pt
