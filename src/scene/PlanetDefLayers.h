#pragma once
// The planet defence layers around the battle's planet: the crust, three bands of sky and
// the ultimate defence's golden dome, each shown while its skill is equipped.
namespace pt {

class World;
class PlanetDefSRManager;

void BuildPlanetDefLayers(World& world, PlanetDefSRManager& shop);

}  // namespace pt
