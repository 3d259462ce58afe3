#pragma once
// What a hit shows (rings, star and shield pieces, damage numbers, praise words) and
// the background decor the battle lays out.
namespace pt {

class World;
struct SceneRefs;

void BuildBattleEffects(World& world, SceneRefs& refs);

}  // namespace pt
