#pragma once
// The top menu's four tabs in its strip, wired to the TopMenuManager on the top menu's
// canvas, which switches the four shop panels and the reset panel.
namespace pt {

class World;
struct SceneRefs;

void BuildTopMenuTabs(World& world, SceneRefs& refs);

}  // namespace pt
