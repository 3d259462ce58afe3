#pragma once
// The reset panel over the skill shops (its three labels and the reset button), the
// count-down overlay that runs the stage number down, and the gems flying to the counter.
namespace pt {

class World;
struct SceneContext;
struct SceneRefs;

void BuildResetPanel(World& world, const SceneContext& context, SceneRefs& refs);

}  // namespace pt
