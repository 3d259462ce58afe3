#pragma once
// The camera, the sky with its shooting stars, and the planet the battle plays on.
namespace pt {

class World;
struct SceneRefs;

// The planet's centre and radius in world units: the hero walks across its top, and
// at the ends of its walk (54.5 degrees either side) it is still on the screen.
struct PlanetLayout {
    float centerY = -5.05f;
    float radius = 2.5f;
};
constexpr PlanetLayout kPlanet{};

void BuildBattleBackdrop(World& world, SceneRefs& refs);

}  // namespace pt
