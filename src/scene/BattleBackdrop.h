#pragma once
// The camera, the sky and the planet the battle plays on.
namespace pt {

class World;
struct SceneRefs;

// The planet's centre and radius in world units: the hero walks across its top.
struct PlanetLayout {
    float centerY = -6.9f;
    float radius = 4.6f;
};
constexpr PlanetLayout kPlanet{};

void BuildBattleBackdrop(World& world, SceneRefs& refs);

}  // namespace pt
