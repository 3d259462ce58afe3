/*
 * Creates the effects and decor of a battle up front and stores pointers to them in
 * PlayahController, which the battle then works through. Rings and damage numbers are fixed pools
 * of hidden objects, to be shown and reused rather than created at each hit. The praise text, the
 * rings and the satellite carry animators whose clips play their whole appearance, while the decor
 * is left hidden with its sprite choices listed beside it. BuildBattleEffects runs the builders;
 * they do not depend on one another, but the damage numbers need the player's camera to be set
 * already.
 */
#include "scene/BattleEffects.h"

#include "battle/enemy/InvokeTurnOffJibun.h"
#include "battle/enemy/TurnOffInProgressText.h"
#include "battle/enemy/TurnOffJibunGO.h"
#include "battle/player/BattleJobs.h"
#include "battle/player/PlayahController.h"
#include "platform/Camera.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "scene/SceneClips.h"
#include "scene/SceneRefs.h"
#include "scene/UiBuild.h"

namespace pt {

namespace {
// A struck shield's pieces hide themselves this long after the latest hit, once they have fallen away.
constexpr float kShieldPiecesShownFor = 1.2f;
// Rings and pieces sort over the hero, whose parts and effects take 9 to 15, and over the
// foreground decor at 15 and 16.
constexpr int kRingOrder = 25;
constexpr int kPiecesOrder = 26;
constexpr int kDamageTextCanvasOrder = 15;
constexpr int kPraiseCanvasOrder = 16;
constexpr int kForegroundDecorOrder = 15;
constexpr int kBackgroundDecorOrder = -50;
constexpr int kBlackHoleOrder = -45;
// In front of the far decor, behind the planet and the enemy.
constexpr int kSatelliteOrder = -40;
// The satellite crosses the sky through this point, on the heading the battle set-up
// turns it to, in this many seconds; then it hides until a set-up shows it again.
constexpr Vec3 kSatelliteCrossing{0.0f, 1.0f, 0.0f};
constexpr float kSatelliteReach = 4.5f;
constexpr float kSatelliteCrossingTime = 16.0f;
constexpr float kSatelliteSpin = 40.0f;
constexpr Color kNormalDamageTop = Rgb(0xFFFFFF);
constexpr Color kNormalDamageBottom = Rgb(0xC9D3FF);
constexpr Color kCritDamageTop = Rgb(0xFFF3A0);
constexpr Color kCritDamageBottom = Rgb(0xFF5A2E);

// Praise words are drawn in one of four pairs of colours, top then bottom.
constexpr std::array<Color, 8> kPraiseColours = {Rgb(0xFFF3A0), Rgb(0xFF9D2E), Rgb(0xB6FFF2), Rgb(0x2EC5FF),
                                                 Rgb(0xFFC2F0), Rgb(0xFF3EA5), Rgb(0xD6FF9B), Rgb(0x3FD15A)};

// Decor planets and their two-layer sprite choices (base, then its shading).
struct DecorPlanetSet {
    // The prefix and a number below count make a sprite's name, with a suffix for the layer: the
    // first set runs from decor_planet_fg_0_base0 to decor_planet_fg_3_base1.
    const char* prefix;
    int count;
};
constexpr DecorPlanetSet kFGPlanets{"decor_planet_fg", 4};
constexpr DecorPlanetSet kBG0Planets{"decor_planet_bg0", 5};
constexpr DecorPlanetSet kBG3Planets{"decor_planet_bg3", 4};
constexpr DecorPlanetSet kBG3RimPlanets{"decor_planet_rim", 4};

// Gives the sprite choices for a decor index, or null when that index is drawn as one plain
// sprite: 0, 5 and everything from 9 up. The sets are constants that last for the whole program,
// so the caller keeps no copy and frees nothing.
const DecorPlanetSet* PlanetSetOf(int index) {
    switch (index) {
        case 1:
        case 3:
        case 4:
            return &kFGPlanets;
        case 2:
            return &kBG0Planets;
        case 6:
        case 7:
            return &kBG3Planets;
        case 8:
            return &kBG3RimPlanets;
        default:
            return nullptr;
    }
}

// How large each decor index is drawn: planets near, stars far and small.
float DecorSize(int index) {
    constexpr float kPlanetSizes[] = {2.2f, 2.6f, 1.4f, 0.9f, 0.8f, 0.5f, 0.7f, 0.6f, 1.0f};
    // The table covers 0 to 8 and there is no check for a negative index, so callers must count
    // from 0. Past it each limit is inclusive: 18 gives 0.22 and 19 gives 0.16.
    if (index < 9) return kPlanetSizes[index];
    if (index <= 18) return 0.22f;
    if (index <= 32) return 0.16f;
    if (index <= 47) return 0.12f;
    return 0.08f;
}

// Sets up the look and motion shared by star and shield pieces: they fly out, slow through drag,
// fall under gravity and fade from one colour to the other. The number of pieces and the playing
// time are not set here and stay at the particle system's defaults.
ParticleSystem& PiecesBurst(World& world, const char* name, const char* sprite, Color from, Color to) {
    GameObject& o = world.Create(name);
    ParticleSystem& ps = o.Add<ParticleSystem>();
    ps.sprite = sprite;
    ps.sortingOrder = kPiecesOrder;
    ps.startLifetimeMin = 0.4f;
    ps.startLifetimeMax = 0.8f;
    ps.startSpeedMin = 2.0f;
    ps.startSpeedMax = 4.5f;
    ps.startSizeMin = 0.1f;
    ps.startSizeMax = 0.2f;
    ps.rotationSpeedMin = -360.0f;
    ps.rotationSpeedMax = 360.0f;
    ps.gravity = {0.0f, -6.0f};
    ps.drag = 1.5f;
    ps.colorOverLifetimeStart = from;
    ps.colorOverLifetimeEnd = to;
    return ps;
}

void BuildHitFeedback(World& world, PlayahController& player) {
    GameObject& rings = world.Create("EnemyHitRings");
    for (std::size_t i = 0; i < PlayahController::kHitRings; ++i) {
        GameObject& ring = world.Create("EnemyHitRing" + std::to_string(i), &rings);
        SpriteRenderer& r = ring.Add<SpriteRenderer>();
        r.sprite = "fx_hit_ring";
        r.size = {0.25f, 0.25f};
        r.sortingOrder = kRingOrder;
        // Starts at no size, so a ring shows nothing until something scales it up.
        ring.transform.localScale = Vec3(0.0f);
        Animator& fade = ring.Add<Animator>();
        // The clip's length is the largest scale divided by the growth, both taken from the job
        // that scales the rings. Changing either constant there keeps the fade in step with the
        // growing; a fixed time here would drift from it.
        fade.AddClip(clips::HitRing(EnemyHitRingJobXform::kLargest / EnemyHitRingJobXform::kGrowth));
        fade.defaultState = "HitRing";
        ring.Add<TurnOffJibunGO>();
        ring.SetActive(false);
        player.EnemyHitRingsGO[i] = &ring;
        player.EnemyHitRingXforms[i] = &ring.transform;
    }
    player.StarPiecesPS = &PiecesBurst(world, "StarPiecesPS", "fx_star", Rgb(0xFFF3A0), Rgb(0xFF9D2E, 0.0f));
    // Shown by each shield hit; they hide themselves once the pieces have fallen away.
    player.ShieldPiecesPS = &PiecesBurst(world, "ShieldPiecesPS", "fx_shield_piece_yellow", kWhite, Rgb(0xFFFFFF, 0.0f));
    // No piece lives longer than 0.8 s, so the 1.2 s delay leaves 0.4 s to spare. If PiecesBurst's
    // lifetimes grow past the delay, pieces will vanish in mid-air.
    player.ShieldPiecesPS->gameObject().Add<InvokeTurnOffJibun>(
            InvokeTurnOffJibun::Use{"InvokeTurnOffJibun2", "TurnOffShieldPieces", kShieldPiecesShownFor});
    player.ShieldPiecesPS->gameObject().SetActive(false);
    // The first entry is the sprite the system was built with, so index 0 matches its starting
    // look.
    player.shieldPiecePSMat = {"fx_shield_piece_yellow", "fx_shield_piece_blue"};
}

// Fills a pool in which the position decides the style: the first half are normal numbers, the
// second half larger, warmer critical ones. With ten entries, 0 to 4 would be normal and 5 to 9
// critical, so code that takes an entry must pick from the right half.
void BuildDamageTexts(World& world, PlayahController& player) {
    GameObject& canvas = ui::MakeCanvas(world, "DMGTextCanvas", kDamageTextCanvasOrder);
    canvas.Get<Canvas>()->ignoreTouches = true;
    for (int i = 0; i < PlayahController::kDamageTexts; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const bool critical = i >= PlayahController::kDamageTexts / 2;
        GameObject& entry = ui::MakeGroup(world, canvas, "DMGText" + std::to_string(i), RectTransform::At({0, 0}, {500, 130}));
        Text& t = ui::MakeText(world, entry, "Number", RectTransform::Fill(), "0", critical ? 96.0f : 76.0f);
        t.gradient = true;
        t.gradientTop = critical ? kCritDamageTop : kNormalDamageTop;
        t.gradientBottom = critical ? kCritDamageBottom : kNormalDamageBottom;
        t.outline = 5.0f;
        entry.transform.localScale = Vec3(0.0f);
        entry.SetActive(false);
        player.DMGTextsGO[k] = &entry;
        player.DMGTextsXforms[k] = &entry.transform;
        player.DMGTexts[k] = &t;
    }
    // An orthographic camera shows twice its size in height, so this is canvas units per world
    // unit; a canvas 1920 high and a size of 5 would give 192. It is worked out once, so a later
    // change of the camera's size is not followed. player.cam must be set first, which
    // BuildBattleBackdrop does.
    player.dmgTextCanvasUnitsPerWorldUnit = kCanvasReferenceSize.y / (2.0f * player.cam->orthographicSize);
}

// "GREAT!" swings in over the battle, holds, and hides itself.
void BuildPraiseText(World& world, PlayahController& player) {
    GameObject& canvas = ui::MakeCanvas(world, "InProgressBattleTextCanvas", kPraiseCanvasOrder);
    canvas.Get<Canvas>()->ignoreTouches = true;
    GameObject& mastah = ui::MakeGroup(world, canvas, "InProgressBattleTextMastah", RectTransform::At({0, 560}, {800, 220}));
    Text& text = ui::MakeText(world, mastah, "InProgressBattleText", RectTransform::Fill(), "GREAT!", 130.0f);
    text.outline = 6.0f;
    Animator& anim = mastah.Add<Animator>();
    // The word grows from 0.2 to 1.15 in 0.15 s, settles to full size by 0.25 s and holds until
    // 0.75 s, then shrinks and fades. The event sits on the last key, when the text is already
    // fully clear, so hiding it cuts nothing off.
    anim.AddClip(ClipBuilder("InProgressBattleText", 0.9f)
                         .Scale("", {{0.0f, {0.2f, 0.2f, 1}}, {0.15f, {1.15f, 1.15f, 1}}, {0.25f, {1, 1, 1}}, {0.75f, {1, 1, 1}},
                                     {0.9f, {0.6f, 0.6f, 1}}},
                                Ease::Smooth)
                         .Alpha("InProgressBattleText", {{0.0f, 1.0f}, {0.75f, 1.0f}, {0.9f, 0.0f}})
                         .Event(0.9f, "TurnOffInProgressBattleTexts")
                         .Build());
    anim.defaultState = "InProgressBattleText";
    TurnOffInProgressText& turnOff = mastah.Add<TurnOffInProgressText>();
    turnOff.thePlayah = &player;
    turnOff.jibunInProgressBattleTextGO = &mastah;
    mastah.SetActive(false);
    player.InProgressBattleTextMastahGO = &mastah;
    player.InProgressBattleTextMastahRectXform = &mastah.transform;
    player.InProgressBattleTextRectXform = &text.gameObject().transform;
    player.InProgressBattleText = &text;
    // The pairs lie flat in one array: pair n has its top colour at 2n and its bottom at 2n + 1,
    // so pair 1 is entries 2 and 3. Colours must be added two at a time to keep this.
    player.InProgressBattleTextColors = kPraiseColours;
}

// The parent stays at the crossing point while the sprite slides along the parent's own x axis, so
// turning the parent tilts the whole path about that point. At a heading of 30 degrees the sprite
// goes from about (-3.90, -1.25) to (3.90, 3.25), 9 units in 16 s.
void BuildSatellite(World& world, PlayahController& player) {
    GameObject& heading = world.Create("Satellite");
    heading.transform.localPosition = kSatelliteCrossing;
    GameObject& satellite = world.Create("SatelliteSprite", &heading);
    SpriteRenderer& r = satellite.Add<SpriteRenderer>();
    r.sprite = "fx_satellite";
    r.size = {0.8f, 0.6f};
    r.sortingOrder = kSatelliteOrder;
    Animator& drift = heading.Add<Animator>();
    drift.AddClip(ClipBuilder("SatelliteDrift", kSatelliteCrossingTime)
                          .Position("SatelliteSprite", {{0.0f, {-kSatelliteReach, 0, 0}}, {kSatelliteCrossingTime, {kSatelliteReach, 0, 0}}})
                          .EulerZ("SatelliteSprite", {{0.0f, 0.0f}, {kSatelliteCrossingTime, kSatelliteSpin}})
                          .Active("", {{0.0f, true}, {kSatelliteCrossingTime, false}})
                          .Build());
    drift.defaultState = "SatelliteDrift";
    heading.SetActive(false);
    player.satelliteGO = &heading;
    player.satelliteXform = &heading.transform;
}

// Makes each decor object hidden and without a place of its own; the battle's set-up has to
// position and show it. Planets get two child renderers, other indices one renderer on the object
// itself, so decorPlanetLayers is filled only for the planets.
void BuildDecor(World& world, PlayahController& player) {
    GameObject& root = world.Create("BGStars");
    for (int c = 0; c < PlayahController::kDecor; ++c) {
        const auto i = static_cast<std::size_t>(c);
        GameObject& decor = world.Create("BGStar" + std::to_string(c), &root);
        // Indices 0 and 1 go in front of the battle and the rest behind, further back as the index
        // rises: 2 sorts at -52 and 8 at -58.
        const int order = c <= 1 ? kForegroundDecorOrder : kBackgroundDecorOrder - c;
        const float size = DecorSize(c);
        if (const DecorPlanetSet* set = PlanetSetOf(c); set != nullptr) {
            for (std::size_t layer = 0; layer < 2; ++layer) {
                GameObject& part = world.Create(layer == 0 ? "Base0" : "Base1", &decor);
                // No sprite is named here, since it is to be chosen from the pairs listed below.
                // Both layers must take theirs from the same pair, or the shading will not belong
                // to its base.
                SpriteRenderer& r = part.Add<SpriteRenderer>();
                r.size = {size, size};
                r.sortingOrder = order + static_cast<int>(layer);
                player.decorPlanetLayers[i][layer] = &r;
            }
            for (int n = 0; n < set->count; ++n) {
                const std::string base = std::string(set->prefix) + "_" + std::to_string(n);
                // The list is appended to, never cleared, so building twice for the same player
                // would list each choice twice.
                player.decorPlanetSprites[i].push_back({base + "_base0", base + "_base1"});
            }
        } else {
            SpriteRenderer& r = decor.Add<SpriteRenderer>();
            r.sprite = c == 0 ? "decor_planet_fg_moon" : c == 5 ? "decor_planet_small" : "fx_twinkle";
            r.size = {size, size};
            r.sortingOrder = order;
        }
        decor.SetActive(false);
        player.BGStarsGO[i] = &decor;
        player.BGStarsXform[i] = &decor.transform;
    }

    GameObject& hole = world.Create("BlackHole");
    SpriteRenderer& r = hole.Add<SpriteRenderer>();
    r.sprite = "decor_black_hole";
    r.size = {2.4f, 2.4f};
    r.sortingOrder = kBlackHoleOrder;
    hole.SetActive(false);
    GameObject& endurance = world.Create("BlackHoleEndurance");
    SpriteRenderer& glow = endurance.Add<SpriteRenderer>();
    glow.sprite = "decor_black_hole_glow";
    glow.size = {3.2f, 3.2f};
    // One step behind the hole so that the glow shows around it, yet still in front of the
    // background decor, which starts at -51 and goes back from there.
    glow.sortingOrder = kBlackHoleOrder - 1;
    endurance.SetActive(false);
    player.BlackHoleGO = &hole;
    player.BlackHoleXform = &hole.transform;
    player.BlackHoleEnduranceGO = &endurance;
}
}  // namespace

// refs.player must be set, and BuildBattleBackdrop must have run, because BuildDamageTexts reads
// the camera it gives the player.
void BuildBattleEffects(World& world, SceneRefs& refs) {
    PlayahController& player = *refs.player;
    BuildHitFeedback(world, player);
    BuildDamageTexts(world, player);
    BuildPraiseText(world, player);
    BuildDecor(world, player);
    BuildSatellite(world, player);
}

}  // namespace pt
