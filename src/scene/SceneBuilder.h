#pragma once
// Builds the one scene: every object the game names, its components and references.
#include <memory>

namespace pt {

class World;
struct SceneContext;
struct SceneRefs;

std::unique_ptr<SceneRefs> BuildScene(World& world, const SceneContext& context);

}  // namespace pt
