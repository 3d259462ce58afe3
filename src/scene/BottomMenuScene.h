#pragma once
// The bottom menu between battles: the bar that slides in after collecting, its three
// boost icons, the upgrade button with its price, the maxed effects and the
// not-enough-coins panel, all wired to the BottomMenuManager on the bar's canvas.
namespace pt {

class World;
struct SceneRefs;

void BuildBottomMenu(World& world, SceneRefs& refs, int sortOrder);

}  // namespace pt
