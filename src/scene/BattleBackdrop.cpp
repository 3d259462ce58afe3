#include "scene/BattleBackdrop.h"

#include "battle/player/PlayahController.h"
#include "platform/Camera.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "scene/SceneRefs.h"

namespace pt {

namespace {
// Sorting bands of the world's sprites, back to front.
constexpr int kSkyOrder = -100;
constexpr int kAtmosphereOrder = -1;
constexpr int kPlanetOrder = 0;
constexpr int kPlanetMaskOrder = 1;
constexpr int kPlanetCloudOrder = 2;
// The glow around the planet reaches a little beyond its disc.
constexpr float kAtmosphereScale = 1.18f;
// The sky rests a little dimmed; a hit flashes it to full brightness.
constexpr float kSkyRestGrey = 0.745f;

SpriteRenderer& MakeSprite(World& world, const char* name, const char* sprite, Vec3 position, Vec2 size, int order) {
    GameObject& o = world.Create(name);
    o.transform.localPosition = position;
    SpriteRenderer& r = o.Add<SpriteRenderer>();
    r.sprite = sprite;
    r.size = size;
    r.sortingOrder = order;
    return r;
}
}  // namespace

void BuildBattleBackdrop(World& world, SceneRefs& refs) {
    GameObject& cameraObject = world.Create("Main Camera");
    cameraObject.transform.localPosition = {0.0f, 0.0f, -10.0f};
    Camera& camera = cameraObject.Add<Camera>();
    world.mainCamera = &camera;
    refs.camera = &camera;

    // The sky fills the whole view with a margin for the camera shakes.
    const float skyHeight = camera.orthographicSize * 2.0f * 1.1f;
    SpriteRenderer& sky = MakeSprite(world, "Sky", "sky_0", {0, 0, 0}, {skyHeight * Camera::kAspect, skyHeight}, kSkyOrder);
    sky.color = {kSkyRestGrey, kSkyRestGrey, kSkyRestGrey, 1.0f};
    PlayahController& player = *refs.player;
    player.cam = &camera;
    player.camXform = &cameraObject.transform;
    player.BGSky = &sky;
    player.skySprites = {"sky_0", "sky_1", "sky_2"};
    const float glow = kPlanet.radius * 2.0f * kAtmosphereScale;
    MakeSprite(world, "PlanetAtmosphere", "planet_atmosphere", {0.0f, kPlanet.centerY, 0.0f}, {glow, glow}, kAtmosphereOrder);
    const Vec2 disc{kPlanet.radius * 2.0f, kPlanet.radius * 2.0f};
    MakeSprite(world, "Planet", "planet_main", {0.0f, kPlanet.centerY, 0.0f}, disc, kPlanetOrder);
    // The planet's shading and its clouds, shown while the planet stands.
    player.planetMaskGO = &MakeSprite(world, "planetMask", "planet_mask", {0.0f, kPlanet.centerY, 0.0f}, disc, kPlanetMaskOrder).gameObject();
    player.planetAlphaCloudMaskGO =
            &MakeSprite(world, "planetAlphaCloudMask", "planet_cloud_mask", {0.0f, kPlanet.centerY, 0.0f}, disc, kPlanetCloudOrder)
                     .gameObject();
}

}  // namespace pt
