#pragma once
// The screens between battles: the post-battle screen, the top and bottom menus, the
// five shop panels and the tap-to-play area; and the battle's own overlays.
namespace pt {

class World;
struct SceneContext;
struct SceneRefs;

void BuildMenuScene(World& world, const SceneContext& context, SceneRefs& refs);

}  // namespace pt
