#include "scene/BattleBackdrop.h"

#include <array>
#include <cmath>
#include <string>

#include "battle/enemy/ShootingStarAnim.h"
#include "battle/player/PlayahController.h"
#include "platform/Camera.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipBuilder.h"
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

// The shooting stars streak from beyond the left edge to beyond the right one, falling
// as they go, one after another, behind all the decor.
constexpr int kShootingStarOrder = -60;
struct ShootingStarPath {
    float startY;
    float startTime;
};
constexpr std::array<ShootingStarPath, ShootingStarAnim::kStars> kShootingStarPaths{
        {{4.2f, 0.0f}, {3.0f, 0.5f}, {2.2f, 1.1f}, {3.6f, 1.7f}}};
constexpr Vec2 kShootingStarSize{1.2f, 0.3f};
constexpr float kShootingStarFlight = 0.9f;
constexpr float kShootingStarDrop = 3.5f;
constexpr float kShootingStarsLength = 3.0f;
// How far beyond the edges of the view a star starts and ends.
constexpr float kShootingStarMargin = 1.0f;

SpriteRenderer& MakeSprite(World& world, const char* name, const char* sprite, Vec3 position, Vec2 size, int order) {
    GameObject& o = world.Create(name);
    o.transform.localPosition = position;
    SpriteRenderer& r = o.Add<SpriteRenderer>();
    r.sprite = sprite;
    r.size = size;
    r.sortingOrder = order;
    return r;
}

ShootingStarAnim& BuildShootingStars(World& world, const Camera& camera, Random* random) {
    GameObject& mastah = world.Create("ShootingStarMastah");
    ShootingStarAnim& stars = mastah.Add<ShootingStarAnim>();
    stars.random = random;
    stars.ShootingStarMastah = &mastah;
    const float fromX = -camera.halfWidth() - kShootingStarMargin;
    const float toX = camera.halfWidth() + kShootingStarMargin;
    const float heading = glm::degrees(std::atan2(-kShootingStarDrop, toX - fromX));
    ClipBuilder clip("ShootingStars", kShootingStarsLength);
    for (std::size_t i = 0; i < ShootingStarAnim::kStars; ++i) {
        const ShootingStarPath& path = kShootingStarPaths[i];
        const std::string name = "ShootingStar" + std::to_string(i + 1);
        SpriteRenderer& star = MakeSprite(world, name.c_str(), "fx_shooting_star", {fromX, path.startY, 0.0f}, kShootingStarSize, kShootingStarOrder);
        star.gameObject().SetParent(&mastah);
        star.gameObject().transform.SetLocalEulerAngles({0.0f, 0.0f, heading});
        stars.ShootingStarGO[i] = &star.gameObject();
        const float end = path.startTime + kShootingStarFlight;
        clip.Position(name, {{path.startTime, {fromX, path.startY, 0.0f}}, {end, {toX, path.startY - kShootingStarDrop, 0.0f}}});
    }
    Animator& anim = mastah.Add<Animator>();
    anim.AddClip(clip.Event(kShootingStarsLength, "TurnOffMastah").Build());
    anim.defaultState = "ShootingStars";
    // The battle's set-up shows it.
    mastah.SetActive(false);
    return stars;
}
}  // namespace

void BuildBattleBackdrop(World& world, SceneRefs& refs) {
    GameObject& cameraObject = world.Create("Main Camera");
    cameraObject.transform.localPosition = {0.0f, 0.0f, -10.0f};
    Camera& camera = cameraObject.Add<Camera>();
    world.mainCamera = &camera;
    refs.camera = &camera;

    // The sky hangs from the camera, so no shake or tilt and no offset a lost battle leaves
    // the camera at ever shows its edge; it sits where the world's z = 0 plane is.
    const float skyHeight = camera.orthographicSize * 2.0f * 1.1f;
    SpriteRenderer& sky = MakeSprite(world, "Sky", "sky_0", {0, 0, 0}, {skyHeight * Camera::kAspect, skyHeight}, kSkyOrder);
    sky.gameObject().SetParent(&cameraObject);
    sky.gameObject().transform.localPosition = {0.0f, 0.0f, -cameraObject.transform.localPosition.z};
    sky.color = {kSkyRestGrey, kSkyRestGrey, kSkyRestGrey, 1.0f};
    PlayahController& player = *refs.player;
    player.cam = &camera;
    player.camXform = &cameraObject.transform;
    player.BGSky = &sky;
    player.skySprites = {"sky_0", "sky_1", "sky_2"};
    player.shootingStarAnim = &BuildShootingStars(world, camera, player.random);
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
