#include "scene/PlanetDefLayers.h"

#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "scene/BattleBackdrop.h"
#include "shop/skills/PlanetDefSRManager.h"

namespace pt {

namespace {
using PD = PlanetDefSRManager;

// Each layer's picture, the half-width of its box in world units (its ring sits just
// inside the box's edge, so a wider box lifts it higher above the ground) and its
// sorting order: all behind the planet's disc, the outer ones furthest back.
struct LayerArt {
    int row;
    const char* sprite;
    float halfWidth;
    int order;
};
constexpr LayerArt kLayers[] = {
    {PD::kPlanetDefCrust, "planet_def_crust", 3.2f, -2},
    {PD::kTroposphere, "planet_def_troposphere", 3.46f, -3},
    {PD::kStratosphere, "planet_def_stratosphere", 3.81f, -4},
    {PD::kMesosphere, "planet_def_mesosphere", 4.3f, -5},
    {PD::kUltimateDef, "planet_def_ultimate", 4.75f, -6},
};
}  // namespace

void BuildPlanetDefLayers(World& world, PlanetDefSRManager& shop) {
    for (const LayerArt& art : kLayers) {
        SkillRow& row = shop.Row(art.row);
        GameObject& o = world.Create(std::string(row.def->layerName));
        o.transform.localPosition = {0.0f, kPlanet.centerY, 0.0f};
        SpriteRenderer& r = o.Add<SpriteRenderer>();
        r.sprite = art.sprite;
        r.size = {art.halfWidth * 2.0f, art.halfWidth * 2.0f};
        r.sortingOrder = art.order;
        o.SetActive(false);
        row.layerGO = &o;
    }
}

}  // namespace pt
