#pragma once
// The settings button on the battle overlay, the settings menu it opens, the menu's two
// consent panels, and the rate prompt.
namespace pt {

class World;
struct SceneRefs;

void BuildSettingsScene(World& world, SceneRefs& refs);

}  // namespace pt
