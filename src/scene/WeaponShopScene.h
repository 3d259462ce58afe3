#pragma once
// The weapon shop's panel: the scrolling list of 65 weapon cells, the unlock and equip
// effects, the selection border and the not-enough-coins panel, on the shop's canvas.
namespace pt {

class World;
class GameObject;
struct SceneContext;
struct SceneRefs;

void BuildWeaponShop(World& world, const SceneContext& context, SceneRefs& refs, GameObject& canvas);

}  // namespace pt
