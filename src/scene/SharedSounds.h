#pragma once
// The game's shared sound effects, on the flow manager that every component reaches.
namespace pt {

class World;
class LevelManager;
struct SceneContext;

void BuildSharedSounds(World& world, const SceneContext& context, LevelManager& levelManager);

}  // namespace pt
