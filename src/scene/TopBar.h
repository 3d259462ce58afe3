#pragma once
// The top bar over the battle and the menus: coin and gem totals and the stage bar.
namespace pt {

class World;
class LevelManager;

void BuildTopBar(World& world, LevelManager& levelManager);

}  // namespace pt
