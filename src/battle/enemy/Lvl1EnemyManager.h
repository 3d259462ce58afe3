#pragma once
// The enemy: before every battle it is set up for the stage (health, kind, colour
// variants, planet ground, shields and where the rings sit), and in battle it turns a
// thrown weapon's touch into a hit, at most one per 0.1 s of game time, counts the ring
// pieces left standing and switches every shield off when the battle ends. It neither
// moves the enemy nor deals the damage: both are the player controller's.
//
// The stage rules (bands, the shield table, the ring placement, the different-from-last
// draw) are static and pure, so they are table-tested without a scene; they live in
// Lvl1EnemyManagerStageTable.cpp. The set-up that applies them is
// Lvl1EnemyManagerSetUp.cpp; the hit reaction and the shield switches are here.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "state/Int128.h"

namespace pt {

struct LevelManagerMastahSO;
class LevelManager;
class PlayahController;
class BottomMenuManager;
class Random;
class Device;
class Animator;
class Rigidbody2D;
class BoxCollider2D;
class SpriteRenderer;
class ParticleSystem;
class Transform;
class Image;

class Lvl1EnemyManager : public Component {
public:
    // Enemy kinds, the index into EnemyArrayGO.
    enum Kind : int32_t { kEnemyLVL1 = 0, kRabbit = 1, kFrontFacingCat = 2, kLeftFacingCat = 3, kEnemyLVL2 = 4 };
    static constexpr int kKinds = 5;
    static constexpr int kPlates = 3;
    static constexpr int kArc1Pieces = 4;
    static constexpr int kArc3Pieces = 2;
    // Ring layouts (CircleShieldNomborInt).
    enum RingLayout : int32_t { kNoRings = 0, kArc1Ring = 1, kArc3Ring = 2, kFullRing = 3, kFullAndArc1Rings = 4 };
    // The planet ground sprites, the index into planetBaseSprites.
    enum PlanetGround : int32_t { kGround1, kGround2, kGround3, kGround4, kGround5, kGround5v2, kGrounds };

    // --- stage rules ---

    // What a stage band gives the enemy before the shields.
    struct StageBand {
        Int128 enemyHealth;
        int32_t numberofEnemiesToActivate = 1;
        float enemyLVL1DanglingBaseChance = 0.0f;
        bool canChangeEnemySprite = false;
        PlanetGround ground = kGround1;
        // The ground is kGround5 on a fraction at most 0.5, else kGround5v2.
        bool groundDrawn = false;
    };
    static StageBand StageBandOf(int32_t stage);

    // A rotation speed: drawn in [min, max], or exactly min when not drawn.
    struct Speed {
        float min = 1.0f;
        float max = 1.0f;
        bool drawn = false;
    };
    enum class Plates {
        None,
        OneOfThree,    // one plate of three, different from the last battle's
        TwoWay,        // plate 0 alone, or plates 1 and 2, alternating
        OptionalPair,  // half the battles: a blue two-way variant, spinning
    };
    enum class PlateSpin { Still, Unchanged, Drawn };
    enum class Arc1Pieces {
        None,
        OneAtRandom,             // one of the four, no repeat rule
        FirstAndSecondOrThird,   // piece 0, and piece 1 or 2 by a fraction
        FirstThree,
        All,
    };
    // The shield row of a stage: which shields stand, how they spin, and which of the
    // colour flags the row writes (an empty one is left as it was).
    struct ShieldPlan {
        Plates plates = Plates::None;
        PlateSpin plateSpin = PlateSpin::Unchanged;
        Speed plateSpeed;
        RingLayout layout = kNoRings;
        Arc1Pieces arc1 = Arc1Pieces::None;
        int32_t arc3Pieces = 0;
        Speed arc1Speed, arc3Speed, fullSpeed;
        std::optional<bool> platesYellow;
        std::optional<bool> arc1Yellow;
        std::optional<bool> usingYellowShieldPieces;
    };
    // Stages below 5 have no shield row at all (nothing is drawn or written).
    static constexpr int32_t kFirstShieldStage = 5;
    // The coin spray of a hit reaches up to this many coins above the coin bonus level
    // (the upper bound is never drawn); the lower bound is half of it.
    static constexpr int32_t kCoinSprayAboveBonus = 11;
    static ShieldPlan ShieldPlanOf(int32_t stage);

    // A draw that avoids last battle's value: r, or the next one up (wrapping to 0).
    static int32_t DifferentFromLast(int32_t draw, int32_t previous, int32_t choices);

    // Where the rings sit around the enemy and how large they are, by kind and figure.
    struct RingPlacement {
        Vec3 arc1Scale, arc3Scale, fullScale;
        Vec3 position;
    };
    static RingPlacement RingPlacementOf(Kind kind, bool danglingBase, bool purpleFigure, bool groupOfThree);

    // Colour variants per sprite group (the scene's sprite arrays cover these).
    static constexpr int32_t kMachineVariants = 8;
    static constexpr int32_t kRedVariants = 8;
    static constexpr int32_t kYellowVariants = 7;
    static constexpr int32_t kPurpleVariants = 4;
    static constexpr int32_t kRabbitVariants = 10;
    static constexpr int32_t kCatVariants = 5;

    // One sprite slot and the sprites it takes, one per colour variant.
    struct SpriteSlot {
        SpriteRenderer* renderer = nullptr;
        std::vector<std::string> sprites;
    };
    // A group of slots that change colour together: every slot takes the entry at the
    // same index of its own array.
    using SpriteGroup = std::vector<SpriteSlot>;
    static void ApplyVariant(const SpriteGroup& group, int32_t index);

    Lvl1EnemyManager();
    std::string_view TypeName() const override { return "Lvl1EnemyManager"; }
    const OperationTable* Ops() const override;
    void Reflect(FieldVisitor& v) override;

    void Start() override;
    void OnTriggerEnter2D(GameObject& other) override;

    // The stage set-up: the enemy parked at (0, 6) with health, kind and shields.
    void SettingEnemyActive();
    // The end of the hit animation.
    void DisableHitScaleAnime();
    // A ring piece broke: one fewer standing; the last one takes its ring away.
    void CheckingToDeactivateArc1Mastah();
    void CheckingToDeactivateArc3Mastah();
    // The final coin spray of a won stage hides this battle's enemy kind.
    void CheckingToDeactivateEnemySprites();
    // The end of a battle: every plate and ring piece off, the full ring too.
    void TurnOffAllShields();
    void ResizeBC2D(Vec2 BC2DSizeFloat2);

    // --- scene references ---
    LevelManagerMastahSO* theLevelManagerMastahSO = nullptr;
    LevelManager* theLM = nullptr;
    PlayahController* thePlayah = nullptr;
    BottomMenuManager* bottomMenuManager = nullptr;
    Random* random = nullptr;
    Device* device = nullptr;

    Transform* EnemyMastahXform = nullptr;
    Transform* EnemySqueezeXform = nullptr;
    Animator* EnemyHitAnim = nullptr;
    Rigidbody2D* jibunRB2D = nullptr;
    BoxCollider2D* BC2D = nullptr;
    ParticleSystem* CoinGeneratorPS = nullptr;
    Transform* CoinGeneratorPSXform = nullptr;
    Transform* novaSmallExplosionsPSXform = nullptr;
    ParticleSystem* novaSmallExplosionMastahPS = nullptr;
    ParticleSystem* novaSmallExplosionChild1PS = nullptr;
    ParticleSystem* novaSmallExplosionChild2PS = nullptr;
    SpriteRenderer* BGSky = nullptr;
    Image* GreenLvlingBarIMG = nullptr;
    Image* NextLVLGreenOrbIMG = nullptr;
    SpriteRenderer* planetBaseSR = nullptr;
    std::array<std::string, kGrounds> planetBaseSprites;

    std::array<GameObject*, kKinds> EnemyArrayGO{};
    std::array<GameObject*, kPlates> RectShieldGO{};
    std::array<Animator*, kPlates> RectShieldAnim{};
    std::array<Rigidbody2D*, kPlates> RectShieldRB2D{};
    GameObject* CircleArc1ShieldMastahGO = nullptr;
    GameObject* CircleArc3ShieldMastahGO = nullptr;
    GameObject* CircleFullArcShieldMastahGO = nullptr;
    Transform* CircleArc1ShieldCentrePointXform = nullptr;
    Transform* CircleArc3ShieldCentrePointXform = nullptr;
    Transform* CircleFullArcShieldCentrePointXform = nullptr;
    Animator* Arc1ShieldCentrePointAnim = nullptr;
    Animator* Arc3ShieldCentrePointAnim = nullptr;
    Animator* FullArcShieldCentrePointAnim = nullptr;
    Rigidbody2D* Arc1RB2D = nullptr;
    Rigidbody2D* Arc3RB2D = nullptr;
    Rigidbody2D* FullArcRB2D = nullptr;
    std::array<GameObject*, kArc1Pieces> Arc1ShieldGO{};
    std::array<GameObject*, kArc3Pieces> Arc3ShieldGO{};

    // The enemy kinds' parts.
    GameObject* EnemyLVL1ShortShield = nullptr;
    GameObject* EnemyLVL1LongShield = nullptr;
    GameObject* EnemyLVL1BottomDanglingBaseGO = nullptr;
    std::array<GameObject*, 3> EnemyLVL1TypeGO{};  // red, yellow, purple figure
    GameObject* EnemyLVL2ShortShield = nullptr;
    GameObject* EnemyLVL2LongShield = nullptr;
    std::array<GameObject*, 4> EnemyLVL2TypeGO{};  // one red figure; the group's red, yellow, purple
    SpriteGroup EnemyLVL1MachineSprites, EnemyLVL1DanglingBaseSprites, EnemyLVL1RedSprites, EnemyLVL1YellowSprites,
        EnemyLVL1PurpleSprites, RabbitSprites, FrontFacingCatSprites, LeftFacingCatSprites, EnemyLVL2MachineSprites,
        EnemyLVL2LoneRedSprites, EnemyLVL2GroupRedSprites, EnemyLVL2GroupYellowSprites, EnemyLVL2GroupPurpleSprites;
    Vec2 BC2DSizeEnemyLVL1{1.0f}, BC2DSizeEnemyLVL1WithDanglingBase{1.0f}, BC2DSizeEnemyLVL2{1.0f},
        BC2DSizeEnemyRabbit{1.0f}, BC2DSizeEnemyFrontFacingCat{1.0f}, BC2DSizeEnemyLeftFacingCat{1.0f};

    // --- values fixed at construction ---
    const Color originalBGSkyColor{0.746f, 0.746f, 0.746f, 1.0f};
    const Vec2 originalUPEnemyPos{0.0f, 6.0f};
    const Vec3 originalEnemyPos{0.0f, 1.3f, 0.0f};
    const Vec3 originalZeroFloat3{0.0f};
    const Vec3 flippedRotFloat3{0.0f, 180.0f, 0.0f};
    const float knockGateWait = 0.1f;

    // --- battle values ---
    int32_t getTempoCurrentLVLInt = 0;
    int32_t jibunReverseVibrationYes = 0;
    Int128 enemyHealth;
    int32_t numberofEnemiesToActivate = 4;
    float enemyLVL1DanglingBaseChance = 0.0f;
    bool canChangeEnemySprite = false;
    int32_t enemyActiveINT = 0;
    int32_t prevEnemyActiveINT = 0;
    int32_t CircleShieldNomborInt = 0;
    int32_t totalArc1ShieldINT = 0;
    int32_t totalArc3ShieldINT = 0;
    int32_t Arc1ShieldChanceINT = 0;
    int32_t RectShieldChanceINT = 0;
    int32_t prevRectShieldINT = 0;
    bool usingYellowShieldPieces = false;
    bool enemyLVL1DanglingBaseShown = false;
    int32_t enemyLVL1TypeINT = 0;
    int32_t enemyLVL2TypeINT = 0;
    int32_t enemyLVL1MachineSpriteINT = 0, enemyLVL1YellowSpriteINT = 0, enemyLVL1PurpleSpriteINT = 0,
            enemyLVL2MachineSpriteINT = 0, enemyLVL2LoneRedSpriteINT = 0, enemyLVL2GroupRedSpriteINT = 0,
            enemyLVL2GroupYellowSpriteINT = 0, enemyLVL2GroupPurpleSpriteINT = 0, enemyRabbitSpriteINT = 0,
            enemyFrontFacingCatSpriteINT = 0, enemyLeftFacingCatSpriteINT = 0;
    int32_t maxCoinAmtToGenerateOnEnemyHit = 0;
    int32_t minCoinAmtToGenerateOnEnemyHit = 0;

    // --- hit reaction ---
    Vec3 currentEnemyPos{0.0f};
    Vec3 currentWeaponPos{0.0f};
    Vec3 attackedDirectionFloat3{0.0f};
    bool knockingOnce = false;

private:
    // Set-up parts (Lvl1EnemyManagerSetUp.cpp).
    void ResetForStage();
    void ApplyBand(const StageBand& band);
    void ApplyShieldPlan(const ShieldPlan& plan);
    void ShowPlates(Plates plates, PlateSpin spin, Speed speed);
    void ShowArc1Pieces(Arc1Pieces pieces);
    void SpinRing(Rigidbody2D* body, Animator* anim, Speed speed);
    void SetUpKind();
    void SetUpEnemyLVL1();
    void SetUpEnemyLVL2();
    // Draws a colour variant (when this battle changes sprites) and applies it.
    void DrawVariant(const SpriteGroup& group, int32_t variants, int32_t* keptIn);
    void PlaceRings(const RingPlacement& placement);
    float DrawSpeed(Speed speed);

    Sequence KnockGateCO();
};

}  // namespace pt
