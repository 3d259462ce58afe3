#pragma once
// The battle's coins: the one coin effect the enemy's hits, its dying spray and its
// final shower send coins from, and the collector on the hero they home in on.
namespace pt {

class World;
struct SceneRefs;

// After the enemy and the closing scene: it hands the coin effect to both.
void BuildCoinScene(World& world, SceneRefs& refs);

}  // namespace pt
