#pragma once
// The closing shows of a battle: the won battle's coin shower, praise banner and
// stage-complete title with the free gift, and the lost battle's rocket strike.
namespace pt {

class World;
struct SceneContext;
struct SceneRefs;

// After the post-battle screen, the hero, the battle effects and the enemy are built.
void BuildClosingScene(World& world, const SceneContext& context, SceneRefs& refs);

}  // namespace pt
