/*
 * Prepares everything a throw needs before play starts, so that copies are reused instead of
 * created in flight. It limits what the thrown layer collides with, gives the player the weapon
 * sprites and collider sizes, builds one shared pair of spark systems, then fills the pool. Each
 * copy's parts go into the player's parallel arrays under one index, and its WeaponManager gets
 * the player and the shared sparks. The player must already be in the refs.
 */
#include "scene/WeaponPool.h"

#include "battle/enemy/InvokeTurnOffJibun.h"
#include "battle/player/PlayahController.h"
#include "battle/player/WeaponManager.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "scene/SceneRefs.h"
#include "scene/WeaponTable.h"
#include "state/PhysicsLayer.h"

namespace pt {

namespace {
// The sparks hide themselves this long after the latest shield strike.
constexpr float kSparksShownFor = 1.5f;
// Thrown copies fly in front of the hero and the enemy.
constexpr int kWeaponOrder = 30;
// Sets only the drawn size; the collider takes its size from kWeaponColliderSizes.
constexpr float kCopySize = 0.45f;

// Sets up one spark system without emitting anything. Speeds range from half of the given speed up
// to all of it, so 3 gives 1.5 to 3.
ParticleSystem& Sparks(World& world, GameObject* parent, const char* name, int count, float speed) {
    GameObject& o = world.Create(name, parent);
    ParticleSystem& ps = o.Add<ParticleSystem>();
    ps.sprite = "fx_spark";
    ps.sortingOrder = kWeaponOrder + 2;
    ps.startLifetimeMin = 0.2f;
    ps.startLifetimeMax = 0.45f;
    ps.startSpeedMin = speed * 0.5f;
    ps.startSpeedMax = speed;
    ps.startSizeMin = 0.05f;
    ps.startSizeMax = 0.12f;
    ps.drag = 3.0f;
    // The count serves only to set this cap: 12 allows 48 live particles and 24 allows 96.
    ps.maxParticles = count * 4;
    ps.colorOverLifetimeStart = Rgb(0xFFF6C0);
    ps.colorOverLifetimeEnd = Rgb(0xFF9D2E, 0.0f);
    return ps;
}

// A trail of fading sparks behind a copy in flight.
GameObject& Trail(World& world, GameObject& copy) {
    GameObject& o = world.Create("Trail", &copy);
    ParticleSystem& ps = o.Add<ParticleSystem>();
    ps.sprite = "fx_spark";
    // One below the copies' order, so the trail draws at 29, behind the weapon at 30, while the
    // shield sparks draw at 32, over both.
    ps.sortingOrder = kWeaponOrder - 1;
    ps.playOnEnable = true;
    ps.loop = true;
    ps.duration = 0.0f;
    // At 40 sparks a second, each living 0.15 to 0.25 s, about 6 to 10 are alive at once.
    ps.rateOverTime = 40.0f;
    ps.startLifetimeMin = 0.15f;
    ps.startLifetimeMax = 0.25f;
    ps.startSpeedMin = 0.0f;
    ps.startSpeedMax = 0.2f;
    ps.startSizeMin = 0.08f;
    ps.startSizeMax = 0.14f;
    ps.sizeOverLifetimeEnd = 0.2f;
    ps.colorOverLifetimeStart = Rgb(0xBFE8FF, 0.8f);
    ps.colorOverLifetimeEnd = Rgb(0x6FA8FF, 0.0f);
    // Starts inactive; because of playOnEnable, activating the object is what starts the trail.
    o.SetActive(false);
    return o;
}
}  // namespace

void BuildWeaponPool(World& world, SceneRefs& refs) {
    PlayahController& player = *refs.player;
    // Copies pass through each other and everything but the enemy and its shields.
    for (int layer = 0; layer < Physics2D::kLayers; ++layer)
        if (layer != kEnemyBodyLayer && layer != kShieldLayer) world.physics().SetLayersMeet(kThrownWeaponLayer, layer, false);

    // Weapon n lands at index n - 1. This appends, whereas the collider sizes below are replaced,
    // so a second build on the same player would double the sprite list.
    for (int n = 1; n <= kWeaponCount; ++n) player.weaponSpriteArray.push_back(WeaponSpriteName(n));
    player.weaponBC2DFloat2.assign(kWeaponColliderSizes.begin(), kWeaponColliderSizes.end());

    GameObject& sparksRoot = world.Create("metalHitSparksMastahPS");
    ParticleSystem& sparks = Sparks(world, nullptr, "metalHitSparks", 12, 3.0f);
    sparks.gameObject().SetParent(&sparksRoot);
    // Shares the root with the first system, so hiding the root hides both.
    ParticleSystem& childSparks = Sparks(world, &sparksRoot, "metalHitSparksChild", 24, 5.0f);
    // Shown at each shield strike, gone 1.5 s after the latest.
    sparksRoot.Add<InvokeTurnOffJibun>(InvokeTurnOffJibun::Use{"InvokeTurnOffJibun", "TurnOffMetalSparks", kSparksShownFor});
    sparksRoot.SetActive(false);

    GameObject& pool = world.Create("WeaponPool");
    for (int k = 0; k < PlayahController::kPoolSize; ++k) {
        const auto i = static_cast<std::size_t>(k);
        GameObject& copy = world.Create("weaponPrefabClone" + std::to_string(k), &pool);
        // Must be the layer restricted above, or the copy would collide by some other layer's
        // rules.
        copy.layer = kThrownWeaponLayer;
        Rigidbody2D& body = copy.Add<Rigidbody2D>();
        body.bodyType = BodyType::Dynamic;
        // Without gravity a copy is not pulled down in flight.
        body.gravityScale = 0.0f;
        BoxCollider2D& box = copy.Add<BoxCollider2D>();
        // Size and sprite both start as weapon 1's, index 0 here and number 1 below; change them
        // together so the collider fits the picture.
        box.size = kWeaponColliderSizes[0];
        SpriteRenderer& sprite = copy.Add<SpriteRenderer>();
        sprite.sprite = WeaponSpriteName(1);
        sprite.size = {kCopySize, kCopySize};
        sprite.sortingOrder = kWeaponOrder;
        WeaponManager& manager = copy.Add<WeaponManager>();
        manager.jibunGO = &copy;
        manager.jibunXform = &copy.transform;
        // The copy's own slot, equal to its index in the player's arrays, so the manager and the
        // player mean the same copy by one number.
        manager.jibunNO = k;
        manager.thePlayah = &player;
        manager.metalHitSparksMastahPSXform = &sparksRoot.transform;
        manager.metalHitSparksMastahPS = &sparks;
        manager.metalHitSparksChildPS = &childSparks;
        // Slot i of these six arrays describes one copy. The pointers refer to the copy and its
        // parts, so they hold only as long as the copy exists.
        player.weaponPrefabClone[i] = &copy;
        // The trail is a child of the copy: it moves with it and disappears when the copy is
        // deactivated, though it has its own active switch too.
        player.weaponPrefabCloneTrail[i] = &Trail(world, copy);
        player.weaponPrefabCloneXform[i] = &copy.transform;
        player.weaponPrefabCloneRB2D[i] = &body;
        player.weaponPrefabCloneSprite[i] = &sprite;
        player.weaponPrefabCloneBC2D[i] = &box;
        copy.SetActive(false);
        // A waiting copy is off in two ways, its object inactive and its body out of the
        // simulation. Keep both in step when changing how copies are thrown or returned.
        body.SetSimulated(false);
    }
}

}  // namespace pt
