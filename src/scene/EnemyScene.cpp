/*
 * Builds the enemy's whole object tree under one moving root and hands the pointers into it to the
 * enemy's manager and to the player. The root carries the body box, the manager and the hit
 * animation; a squeezed child under it holds the five kinds, and a separate frame beside that
 * child holds the plates and rings. The player must already be in the refs, and the kinds must be
 * built before the exhaust flames, which are hung on them by index. Plates, ring masters and glows
 * are left hidden for battle code to show.
 */
#include "scene/EnemyScene.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "battle/enemy/EnemyArc1ShieldManager.h"
#include "battle/enemy/EnemyArc3ShieldManager.h"
#include "battle/enemy/EnemyRectShieldManager.h"
#include "battle/enemy/Lvl1EnemyManager.h"
#include "battle/player/PlayahController.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Image.h"
#include "scene/SceneContext.h"
#include "scene/SceneRefs.h"
#include "scene/StageTables.h"
#include "state/PhysicsLayer.h"

namespace pt {

namespace {
using M = Lvl1EnemyManager;
// Draw orders from back to front: flames 18, dangling base and glows 19, body 20, riders 21,
// shield colours 24, cracks 25, hit effects 30. The gaps matter, as the coins of CoinScene slot in
// at 27.
constexpr int kEnemyOrder = 20;
constexpr int kShieldOrder = 24;
constexpr int kCrackOrder = kShieldOrder + 1;
constexpr int kEffectOrder = 30;
// The start of the enemy's return after a knock-back, as a fraction of the way per step.
constexpr float kMoveEnemyBackLerpStart = 0.05f;
// Measured from the squeezed node, not from a kind; the flame loop takes the kind's own height off
// again.
constexpr float kFlameY = -0.55f;
constexpr float kFlameSpacing = 0.26f;
constexpr int kFlamesPerKind = 5;
// The ring piece sprite: its sector's outer radius and its centre's distance from the
// ring's centre, in the sprite's own pixels (its box is 160 × 64).
constexpr float kPieceOuterPx = 132.0f;
// The box is 64 pixels high, so a centre at 104 makes it reach from 72 to 136 pixels from the
// ring's centre, which leaves room for the outer edge at 132.
constexpr float kPieceCentreDistancePx = 104.0f;
constexpr Vec2 kPieceSizePx{160.0f, 64.0f};
constexpr Vec2 kCrackSizePx{128.0f, 64.0f};

// The picture gets a child object of its own, so its offset and size leave the parent's transform
// alone. The world holds the object, which is why callers can keep the address of the returned
// renderer.
SpriteRenderer& Sprite(World& world, GameObject& parent, const std::string& name, const std::string& sprite, Vec2 at,
                       Vec2 size, int order) {
    GameObject& o = world.Create(name, &parent);
    o.transform.localPosition = {at.x, at.y, 0.0f};
    SpriteRenderer& r = o.Add<SpriteRenderer>();
    r.sprite = sprite;
    r.size = size;
    r.sortingOrder = order;
    return r;
}

// Wraps one renderer and its list of variant sprite names as a group with a single entry. The
// prefix must be the one used for the renderer's first sprite, or a change of variant would switch
// to another figure.
M::SpriteGroup Group(SpriteRenderer& r, const std::string& prefix, int variants) {
    return {{&r, VariantSprites(prefix, variants)}};
}

// Sets the common look and motion of a burst, fading to transparent white, but no loop, rate or
// burst count. Glow starts from these values and overrides what a steady effect needs.
ParticleSystem& Effect(World& world, GameObject& parent, const char* name, const char* sprite) {
    GameObject& o = world.Create(name, &parent);
    ParticleSystem& ps = o.Add<ParticleSystem>();
    ps.sprite = sprite;
    ps.sortingOrder = kEffectOrder;
    ps.startLifetimeMin = 0.3f;
    ps.startLifetimeMax = 0.6f;
    ps.startSpeedMin = 1.5f;
    ps.startSpeedMax = 3.5f;
    ps.startSizeMin = 0.08f;
    ps.startSizeMax = 0.2f;
    ps.drag = 2.0f;
    ps.colorOverLifetimeEnd = Rgb(0xFFFFFF, 0.0f);
    return ps;
}

// Turns the common burst into a steady haze behind the body. At 18 sparks a second living 0.3 to
// 1.2 seconds, roughly 5 to 22 are alive at once. The object is switched off last, after
// everything is set; since the effect plays on enable, activating the object is enough to start
// it.
ParticleSystem& Glow(World& world, GameObject& parent, const char* name, Color from, Color to) {
    ParticleSystem& ps = Effect(world, parent, name, "fx_spark");
    ps.sortingOrder = kEnemyOrder - 1;
    ps.playOnEnable = true;
    ps.loop = true;
    ps.duration = 0.0f;
    ps.rateOverTime = 18.0f;
    ps.startLifetimeMax = 1.2f;
    ps.startSpeedMin = 0.2f;
    ps.startSpeedMax = 0.7f;
    ps.shape = EmitShape::Circle;
    ps.shapeRadius = 0.7f;
    ps.colorOverLifetimeStart = from;
    ps.colorOverLifetimeEnd = to;
    ps.gameObject().SetActive(false);
    return ps;
}

// The five kinds under the body that turns to face a hit.
void BuildKinds(World& world, GameObject& squeeze, M& enemy) {
    const EnemyKindTable& k = kEnemyKinds;
    // Each kind draws centred where its rings are centred (its ring height above the frame).
    const auto kind = [&](int index, const char* name, float ringHeight) -> GameObject& {
        GameObject& o = world.Create(name, &squeeze);
        // The shield frame hangs from the root at the same shieldFrameY, and the squeezed node
        // sits at the root's origin, so both sums meet at one height. Moving either node alone
        // would pull the rings off the figure's centre.
        o.transform.localPosition = {0.0f, ringHeight + k.shieldFrameY, 0.0f};
        // The slot is the manager's kind constant. The flame loop in BuildEnemyScene later
        // dereferences the whole array, so a new kind needs its slot filled here.
        enemy.EnemyArrayGO[static_cast<std::size_t>(index)] = &o;
        return o;
    };

    GameObject& lvl1 = kind(M::kEnemyLVL1, "EnemyLVL1", 1.5f);
    SpriteRenderer& machine = Sprite(world, lvl1, "Machine", "enemy_machine_0", {0, 0}, k.machineSize, kEnemyOrder);
    enemy.EnemyLVL1MachineSprites = Group(machine, "enemy_machine_", M::kMachineVariants);
    // The short and the long shield are the machine's dome; the tall purple rider takes the long one.
    enemy.EnemyLVL1ShortShield = &world.Create("ShortShield", &lvl1);
    enemy.EnemyLVL1LongShield = &world.Create("LongShield", &lvl1);
    // An empty parent around the base picture, so the whole base can be shown or hidden apart from
    // the machine.
    GameObject& base = world.Create("BottomDanglingBase", &lvl1);
    SpriteRenderer& baseSR = Sprite(world, base, "Base", "enemy_base", {0, k.danglingBaseY}, k.danglingBaseSize, kEnemyOrder - 1);
    enemy.EnemyLVL1BottomDanglingBaseGO = &base;
    // The base has one picture, repeated once per machine variant, so a variant index that is
    // valid for the machine is valid for the base too.
    enemy.EnemyLVL1DanglingBaseSprites = {{&baseSR, std::vector<std::string>(M::kMachineVariants, "enemy_base")}};
    const char* riders[] = {"red", "yellow", "purple"};
    // Runs parallel to the rider names and groups: red, yellow, purple. The crew of the second
    // machine reads the same counts by the same index, so the order must stay alike in all of
    // these arrays.
    const int riderVariants[] = {M::kRedVariants, M::kYellowVariants, M::kPurpleVariants};
    M::SpriteGroup* riderGroups[] = {&enemy.EnemyLVL1RedSprites, &enemy.EnemyLVL1YellowSprites, &enemy.EnemyLVL1PurpleSprites};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string prefix = std::string("enemy_") + riders[i] + "_";
        GameObject& type = world.Create(std::string("Type_") + riders[i], &lvl1);
        SpriteRenderer& r = Sprite(world, type, "Rider", prefix + "0", {0, k.riderY}, k.riderSize, kEnemyOrder + 1);
        *riderGroups[i] = Group(r, prefix, riderVariants[i]);
        // Slot 0 is the red rider, 1 the yellow and 2 the purple one, each under its own object so
        // that one can be shown without the others.
        enemy.EnemyLVL1TypeGO[i] = &type;
    }

    GameObject& rabbit = kind(M::kRabbit, "Rabbit", 1.5f);
    enemy.RabbitSprites = Group(Sprite(world, rabbit, "Body", "enemy_rabbit_0", {0, 0}, k.creatureSize, kEnemyOrder),
                                "enemy_rabbit_", M::kRabbitVariants);
    GameObject& front = kind(M::kFrontFacingCat, "FrontFacingCat", 1.32f);
    enemy.FrontFacingCatSprites = Group(Sprite(world, front, "Body", "enemy_cat_front_0", {0, 0}, k.creatureSize, kEnemyOrder),
                                        "enemy_cat_front_", M::kCatVariants);
    GameObject& side = kind(M::kLeftFacingCat, "LeftFacingCat", 1.32f);
    enemy.LeftFacingCatSprites = Group(Sprite(world, side, "Body", "enemy_cat_side_0", {0, 0}, k.creatureSize, kEnemyOrder),
                                       "enemy_cat_side_", M::kCatVariants);

    GameObject& lvl2 = kind(M::kEnemyLVL2, "EnemyLVL2", 1.55f);
    SpriteRenderer& machine2 = Sprite(world, lvl2, "Machine", "enemy_machine2_0", {0, 0}, k.machineSize, kEnemyOrder);
    enemy.EnemyLVL2MachineSprites = Group(machine2, "enemy_machine2_", M::kMachineVariants);
    enemy.EnemyLVL2ShortShield = &world.Create("ShortShield", &lvl2);
    enemy.EnemyLVL2LongShield = &world.Create("LongShield", &lvl2);
    GameObject& lone = world.Create("Type_lone_red", &lvl2);
    enemy.EnemyLVL2LoneRedSprites = Group(Sprite(world, lone, "Rider", "enemy_red2_0", {0, k.riderY}, k.riderSize, kEnemyOrder + 1),
                                          "enemy_red2_", M::kRedVariants);
    // Slot 0 is the lone rider; the three crew members follow in slots 1 to 3, hence the i + 1
    // below.
    enemy.EnemyLVL2TypeGO[0] = &lone;
    const char* crew[] = {"red2", "yellow2", "purple2"};
    M::SpriteGroup* crewGroups[] = {&enemy.EnemyLVL2GroupRedSprites, &enemy.EnemyLVL2GroupYellowSprites,
                                    &enemy.EnemyLVL2GroupPurpleSprites};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string prefix = std::string("enemy_") + crew[i] + "_";
        GameObject& member = world.Create(std::string("Type_group_") + crew[i], &lvl2);
        // Centres the three riders on the machine: i = 0, 1, 2 gives minus one spacing, zero and
        // plus one spacing.
        const float x = (static_cast<float>(i) - 1.0f) * k.crewSpacing;
        SpriteRenderer& r = Sprite(world, member, "Rider", prefix + "0", {x, k.riderY}, k.riderSize, kEnemyOrder + 1);
        *crewGroups[i] = Group(r, prefix, riderVariants[i]);
        enemy.EnemyLVL2TypeGO[i + 1] = &member;
    }

    // All kinds share the single box on the root, so the manager is given a size for each of them,
    // with a further one for the first machine when its base dangles.
    enemy.BC2DSizeEnemyLVL1 = k.boxEnemyLVL1;
    enemy.BC2DSizeEnemyLVL1WithDanglingBase = k.boxEnemyLVL1WithDanglingBase;
    enemy.BC2DSizeEnemyLVL2 = k.boxEnemyLVL2;
    enemy.BC2DSizeEnemyRabbit = k.boxRabbit;
    enemy.BC2DSizeEnemyFrontFacingCat = k.boxFrontFacingCat;
    enemy.BC2DSizeEnemyLeftFacingCat = k.boxLeftFacingCat;
}

// Fills in what plates and ring pieces have in common. The object and the bulging transform are
// separate arguments because they can differ: a plate passes itself for both, an Arc3 piece passes
// its parent object and its child's transform, and the full ring passes its master and the ring's
// transform.
void WireShield(EnemyShieldPiece& piece, GameObject& go, Transform& bulging, M& enemy, PlayahController& player) {
    piece.jibunGO = &go;
    piece.jibunXform = &bulging;
    piece.thePlayah = &player;
    piece.lvl1EnemyManager = &enemy;
    for (std::size_t i = 0; i < EnemyShieldPiece::kPictures; ++i) {
        // Picture names count from 1 while the slots count from 0, so slot 0 holds shield_crack_1.
        // Yellow and blue shields share the same cracks, as these are drawn over the colour by a
        // renderer of their own.
        const std::string crack = "shield_crack_" + std::to_string(i + 1);
        piece.yellowShieldSpriteArray[i] = crack;
        piece.blueShieldSpriteArray[i] = crack;
    }
    // These are the plates' pictures. Ring code has to set its own after calling this function,
    // since an earlier setting would be overwritten here.
    piece.yellowColourSprite = "shield_plate_yellow";
    piece.blueColourSprite = "shield_plate_blue";
}

void BuildPlates(World& world, GameObject& frame, M& enemy, PlayahController& player) {
    const ShieldSceneTable& t = kShieldScene;
    for (std::size_t i = 0; i < M::kPlates; ++i) {
        GameObject& plate = world.Create("RectShield" + std::to_string(i), &frame);
        plate.layer = kShieldLayer;
        // The table gives heights from the enemy's root, but the plate hangs from the frame, so
        // the frame's height comes off. With a frame at 0.5, a plate meant for -1 would get -1.5.
        const float y = t.plateY[i] - kEnemyKinds.shieldFrameY;
        plate.transform.localPosition = {0.0f, y, 0.0f};
        Rigidbody2D& body = plate.Add<Rigidbody2D>();
        BoxCollider2D& box = plate.Add<BoxCollider2D>();
        // Starts on the first box of the table; the shield receives the full set below, together
        // with the box to apply it to.
        box.size = t.plateBoxes[0];
        SpriteRenderer& colour = Sprite(world, plate, "Plate", "shield_plate_yellow", {0, 0}, t.plateSize, kShieldOrder);
        SpriteRenderer& crack = Sprite(world, plate, "Crack", "shield_crack_1", {0, 0}, t.plateSize, kCrackOrder);
        EnemyRectShieldManager& shield = plate.Add<EnemyRectShieldManager>();
        WireShield(shield, plate, plate.transform, enemy, player);
        shield.colourSRs = {&colour};
        shield.crackSRs = {&crack};
        shield.jibunRB2D = &body;
        shield.jibunBC2D = &box;
        shield.jibunBC2DSize = t.plateBoxes;

        // It slides to and fro below the enemy; plates 1 and 2 go opposite ways.
        const float w = t.plateSlideHalfWidth * (t.plateSlidePhase[i] > 0.0f ? -1.0f : 1.0f);
        const float len = t.plateSlideLength;
        Animator& slide = plate.Add<Animator>();
        // The plate is at w after a quarter of the clip, at -w after three quarters and back in
        // the middle at the end, so the loop has no jump. Every key repeats y because the clip
        // writes the whole position; a zero there would pull the plate to the frame's height.
        slide.AddClip(ClipBuilder("slide", len, true)
                          .Position("", {{0.0f, {0, y, 0}}, {len * 0.25f, {w, y, 0}}, {len * 0.75f, {-w, y, 0}}, {len, {0, y, 0}}},
                                    Ease::Smooth)
                          .Build());
        slide.defaultState = "slide";
        // The slide waits switched off, and the manager gets the animator below so that it can be
        // started with the battle.
        slide.SetEnabled(false);
        enemy.RectShieldGO[i] = &plate;
        enemy.RectShieldAnim[i] = &slide;
        enemy.RectShieldRB2D[i] = &body;
        plate.SetActive(false);
    }
}

// One ring piece: a sector of `sectors` sprites from `fromDeg` counter-clockwise, with an
// arc collider over the same span. The piece's origin is the ring's centre, so its
// bulge swells the arc outwards.
GameObject& RingPiece(World& world, GameObject& centre, const std::string& name, float fromDeg, int sectors, float radius,
                      const char* colourSprite, std::vector<SpriteRenderer*>& colours, std::vector<SpriteRenderer*>& cracks) {
    const ShieldSceneTable& t = kShieldScene;
    GameObject& piece = world.Create(name, &centre);
    piece.layer = kShieldLayer;
    // Scales the sprite so that its outer edge lies on the collider's outer radius. A radius of
    // 1.32, for example, gives 0.01 units a pixel, so the picture is 1.6 by 0.64 and its centre
    // lies 1.04 from the ring's centre.
    const float pxToWorld = radius / kPieceOuterPx;
    const float span = t.sectorDegrees * static_cast<float>(sectors);
    for (int s = 0; s < sectors; ++s) {
        // The sprite's sector points up (90°); turn it to this sector's middle.
        const float mid = fromDeg + t.sectorDegrees * (static_cast<float>(s) + 0.5f);
        GameObject& tile = world.Create(name + "_" + std::to_string(s), &piece);
        // The pictures below sit straight up from the tile's origin, so turning the tile carries
        // them round the ring. A sector from 0° to 60° has its middle at 30° and is turned by
        // -60°.
        tile.transform.SetLocalEulerAngles({0.0f, 0.0f, mid - 90.0f});
        SpriteRenderer& c = Sprite(world, tile, "Colour", colourSprite, {0, kPieceCentreDistancePx * pxToWorld}, kPieceSizePx * pxToWorld,
                                   kShieldOrder);
        SpriteRenderer& k = Sprite(world, tile, "Crack", "shield_crack_1", {0, kPieceCentreDistancePx * pxToWorld},
                                   kCrackSizePx * pxToWorld, kCrackOrder);
        // Both lists grow together, so the same index means the same sector in each. Callers pass
        // in empty lists for each piece.
        colours.push_back(&c);
        cracks.push_back(&k);
    }
    PolygonCollider2D& arc = piece.Add<PolygonCollider2D>();
    // Steps are counted per sector, so a long arc is as finely rounded as a short one.
    constexpr int kSteps = 8;
    const float inner = radius - t.ringThickness;
    // The bound is inclusive to put a point on both ends of the arc: one sector gives 9 points
    // here and 9 on the inner edge.
    for (int i = 0; i <= kSteps * sectors; ++i) {
        const float a = (fromDeg + span * static_cast<float>(i) / static_cast<float>(kSteps * sectors)) * std::numbers::pi_v<float> / 180.0f;
        arc.points.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    // The inner edge runs backwards, from the far end to the start, so the outline goes once round
    // the band. Running it forwards would make the outline cross itself.
    for (int i = kSteps * sectors; i >= 0; --i) {
        const float a = (fromDeg + span * static_cast<float>(i) / static_cast<float>(kSteps * sectors)) * std::numbers::pi_v<float> / 180.0f;
        arc.points.push_back({inner * std::cos(a), inner * std::sin(a)});
    }
    return piece;
}

// A ring: its master, and under it the centre point that the set-up places and scales,
// with the body the pieces hang on and the spin.
struct Ring {
    // The object that shows or hides the whole ring; BuildRing leaves it inactive.
    GameObject* master;
    GameObject* centre;
    // Sits on the centre, not on the pieces, and starts with simulation off.
    Rigidbody2D* body;
    Animator* spin;
};

// Makes the empty carrier of a ring; the caller adds the pieces under the centre afterwards.
// Master and centre are separate so that hiding the ring does not touch the node that is scaled
// and spun.
Ring BuildRing(World& world, GameObject& frame, const std::string& name) {
    GameObject& master = world.Create(name + "Mastah", &frame);
    GameObject& centre = world.Create(name + "CentrePoint", &master);
    Rigidbody2D& body = centre.Add<Rigidbody2D>();
    body.SetSimulated(false);
    Animator& spin = centre.Add<Animator>();
    const float len = kShieldScene.ringTurnLength;
    // One full clockwise turn. The end at -360° looks the same as the start at 0°, so the loop
    // shows no seam.
    spin.AddClip(ClipBuilder("spin", len, true).EulerZ("", {{0.0f, 0.0f}, {len, -360.0f}}).Build());
    spin.defaultState = "spin";
    master.SetActive(false);
    return {&master, &centre, &body, &spin};
}

// Builds the three rings, which come apart in different ways: the Arc1 pieces are single sectors
// hung straight on the centre, the Arc3 pieces are wider arcs wrapped in a parent object, and the
// full ring is one piece tied to its master. The manager receives the same four handles for each
// ring.
void BuildRings(World& world, GameObject& frame, M& enemy, PlayahController& player) {
    const ShieldSceneTable& t = kShieldScene;
    const Ring arc1 = BuildRing(world, frame, "CircleArc1Shield");
    for (std::size_t i = 0; i < M::kArc1Pieces; ++i) {
        EnemyArc1ShieldManager* shield = nullptr;
        std::vector<SpriteRenderer*> colours, cracks;
        // Puts the middle of the pieces at 45°, 135° and so on, by starting half a sector earlier.
        // With a sector of 60°, piece 0 would run from 15° to 75°.
        const float from = 90.0f * static_cast<float>(i) + 45.0f - t.sectorDegrees * 0.5f;
        GameObject& piece = RingPiece(world, *arc1.centre, "Arc1Shield" + std::to_string(i), from, 1, t.arc1Radius,
                                      "shield_ring_piece_yellow", colours, cracks);
        shield = &piece.Add<EnemyArc1ShieldManager>();
        WireShield(*shield, piece, piece.transform, enemy, player);
        // Replaces the plate pictures that WireShield has just put in, so these lines must stay
        // below that call.
        shield->yellowColourSprite = "shield_ring_piece_yellow";
        shield->blueColourSprite = "shield_ring_piece_blue";
        shield->colourSRs = colours;
        shield->crackSRs = cracks;
        enemy.Arc1ShieldGO[i] = &piece;
        // Pieces are hidden one by one as well as through the master, so showing the master alone
        // brings up an empty ring.
        piece.SetActive(false);
    }

    const Ring arc3 = BuildRing(world, frame, "CircleArc3Shield");
    const float arc3Span = t.sectorDegrees * static_cast<float>(t.arc3Sectors);
    for (std::size_t i = 0; i < M::kArc3Pieces; ++i) {
        // The Arc3 behaviour bulges a child of the piece, its picture on that child.
        GameObject& piece = world.Create("Arc3Shield" + std::to_string(i), arc3.centre);
        std::vector<SpriteRenderer*> colours, cracks;
        // The arcs are centred at 90° and then 180° further round for the next. With a span of
        // 120°, piece 0 would run from 30° to 150°.
        const float from = 180.0f * static_cast<float>(i) + 90.0f - arc3Span * 0.5f;
        // The child keeps its parent's origin, which is the ring's centre, so scaling the child
        // still swells the arc outwards.
        GameObject& child = RingPiece(world, piece, "Arc3ShieldChild" + std::to_string(i), from, t.arc3Sectors, t.arc3Radius,
                                      "shield_ring_piece_blue", colours, cracks);
        EnemyArc3ShieldManager& shield = child.Add<EnemyArc3ShieldManager>();
        // The parent goes in as the shield's object and the child as its bulging transform, so the
        // bulge never alters the scale of the object that is shown and hidden.
        WireShield(shield, piece, child.transform, enemy, player);
        shield.blueColourSprite = "shield_ring_piece_blue";
        shield.colourSRs = colours;
        shield.crackSRs = cracks;
        enemy.Arc3ShieldGO[i] = &piece;
        piece.SetActive(false);
    }

    // The full ring hides its master when it breaks, so showing the master next battle
    // brings it back whole.
    const Ring full = BuildRing(world, frame, "CircleFullArcShield");
    std::vector<SpriteRenderer*> colours, cracks;
    // Unlike the other pieces, this one is not switched off by itself; the hidden master is what
    // keeps it out of sight.
    GameObject& ring = RingPiece(world, *full.centre, "FullArcShield", 0.0f, t.fullSectors, t.fullRadius, "shield_ring_piece_blue",
                                 colours, cracks);
    EnemyArc3ShieldManager& shield = ring.Add<EnemyArc3ShieldManager>();
    WireShield(shield, *full.master, ring.transform, enemy, player);
    // The full ring reuses the Arc3 behaviour, and this flag is what tells the two apart.
    shield.amIArc3Shield = false;
    shield.blueColourSprite = "shield_ring_piece_blue";
    shield.colourSRs = colours;
    shield.crackSRs = cracks;

    // The Ring values end with this function, but the objects they point to belong to the world,
    // so the manager can keep these pointers.
    enemy.CircleArc1ShieldMastahGO = arc1.master;
    enemy.CircleArc3ShieldMastahGO = arc3.master;
    enemy.CircleFullArcShieldMastahGO = full.master;
    enemy.CircleArc1ShieldCentrePointXform = &arc1.centre->transform;
    enemy.CircleArc3ShieldCentrePointXform = &arc3.centre->transform;
    enemy.CircleFullArcShieldCentrePointXform = &full.centre->transform;
    enemy.Arc1ShieldCentrePointAnim = arc1.spin;
    enemy.Arc3ShieldCentrePointAnim = arc3.spin;
    enemy.FullArcShieldCentrePointAnim = full.spin;
    enemy.Arc1RB2D = arc1.body;
    enemy.Arc3RB2D = arc3.body;
    enemy.FullArcRB2D = full.body;
}

// The effects stand outside the enemy's tree, so they neither move nor squash with it. All three
// hang on one node whose transform the manager gets, so placing that node places the whole
// explosion.
void BuildHitEffects(World& world, M& enemy) {
    GameObject& effects = world.Create("EnemyHitEffects");
    // The coins a hit sprays come from the battle's one coin effect (scene/CoinScene).
    GameObject& nova = world.Create("novaSmallExplosions", &effects);
    enemy.novaSmallExplosionsPSXform = &nova.transform;
    enemy.novaSmallExplosionMastahPS = &Effect(world, nova, "Mastah", "fx_blast");
    enemy.novaSmallExplosionChild1PS = &Effect(world, nova, "Child1", "fx_hit_ring");
    enemy.novaSmallExplosionChild2PS = &Effect(world, nova, "Child2", "fx_ember");
}
}  // namespace

// Needs the player in the refs, with its level manager pointers already set, because they are
// copied to the enemy here. In return it fills in the player's pointers to the enemy, its flames
// and its glows, and publishes the enemy in the refs.
void BuildEnemyScene(World& world, const SceneContext& context, SceneRefs& refs) {
    PlayahController& player = *refs.player;
    GameObject& mastah = world.Create("EnemyMastah");
    mastah.layer = kEnemyBodyLayer;
    Rigidbody2D& body = mastah.Add<Rigidbody2D>();
    // Kinematic, so gravity and collisions do not push the enemy about; its movement comes from
    // code.
    body.bodyType = BodyType::Kinematic;
    BoxCollider2D& box = mastah.Add<BoxCollider2D>();
    box.size = kEnemyKinds.boxEnemyLVL1;
    // The hit animation scales this node only. The body box sits on the root and the shield frame
    // hangs beside this node, so a squash changes the figure but neither the box nor the shields.
    GameObject& squeeze = world.Create("EnemySqueeze", &mastah);

    M& enemy = mastah.Add<M>();
    enemy.theLevelManagerMastahSO = player.levelManagerMastahSO;
    enemy.theLM = player.levelManager;
    enemy.thePlayah = &player;
    enemy.random = context.random;
    enemy.device = context.device;
    enemy.EnemyMastahXform = &mastah.transform;
    enemy.EnemySqueezeXform = &squeeze.transform;
    enemy.jibunRB2D = &body;
    enemy.BC2D = &box;

    Animator& hit = mastah.Add<Animator>();
    const float len = kEnemyKinds.hitLength;
    // Plays once: squashed at 40% of the length, back to full size at the end, where the event
    // fires. A length of 0.5 would put the squash at 0.2. The path must match the name given to
    // the squeezed node above, and the last key must stay at 1 or the figure would remain
    // deformed.
    hit.AddClip(ClipBuilder("enemyMastahHit", len)
                    .Scale("EnemySqueeze", {{0.0f, {1, 1, 1}}, {len * 0.4f, kEnemyKinds.hitSquash}, {len, {1, 1, 1}}}, Ease::Smooth)
                    .Event(len, "DisableHitScaleAnime")
                    .Build());
    // Off until a hit, or the squash would play as soon as the scene starts.
    hit.SetEnabled(false);
    enemy.EnemyHitAnim = &hit;

    BuildKinds(world, squeeze, enemy);
    GameObject& frame = world.Create("ShieldFrame", &mastah);
    frame.transform.localPosition = {0.0f, kEnemyKinds.shieldFrameY, 0.0f};
    BuildPlates(world, frame, enemy, player);
    BuildRings(world, frame, enemy, player);
    BuildHitEffects(world, enemy);

    // Each kind burns its own row of jets, so the jets go out with it when the won
    // battle's shower hides it; the flame job stretches a kind's row as one.
    static_assert(std::tuple_size_v<decltype(player.EnemyExhaustFireXforms)> == std::tuple_size_v<decltype(enemy.EnemyArrayGO)>);
    for (std::size_t k = 0; k < player.EnemyExhaustFireXforms.size(); ++k) {
        GameObject& kind = *enemy.EnemyArrayGO[k];
        GameObject& row = world.Create("EnemyExhaustFire", &kind);
        // The kinds sit at different heights, so each takes its own off to bring all rows to the
        // same level. A kind at 1.0 gets a row at -1.55, which ends up at -0.55.
        row.transform.localPosition = {0.0f, kFlameY - kind.transform.localPosition.y, 0.0f};
        for (int i = 0; i < kFlamesPerKind; ++i) {
            // Centres the row on the kind: the five flames stand at -0.52, -0.26, 0, 0.26 and
            // 0.52.
            const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(kFlamesPerKind - 1)) * kFlameSpacing;
            Sprite(world, row, "Flame" + std::to_string(i), "enemy_exhaust_fire", {x, 0.0f}, {0.16f, 0.34f}, kEnemyOrder - 2);
        }
        // The index is the kind's, the same as in EnemyArrayGO, so the player can find the row of
        // the kind in use.
        player.EnemyExhaustFireXforms[k] = &row.transform;
    }
    // The entrance glow and the embers that follow it stand apart from the enemy, so
    // their particles are no part of its moving body.
    GameObject& arrival = world.Create("EnemyArrivalEffects");
    arrival.transform.localPosition = enemy.originalEnemyPos;
    // The player keeps the objects, not the particle systems, as activating the object is what
    // starts a glow.
    player.summoningEnemyGO = &Glow(world, arrival, "summoningEnemy", Rgb(0x9FE7FF), Rgb(0x4A6BFF, 0.0f)).gameObject();
    player.floatingEmbersGO = &Glow(world, arrival, "floatingEmbers", Rgb(0xFFB45A), Rgb(0xFF4A1A, 0.0f)).gameObject();

    player.EnemyMastahXform = &mastah.transform;
    player.moveEnemyBackLerpT = kMoveEnemyBackLerpStart;
    refs.enemy = &enemy;
}

}  // namespace pt
