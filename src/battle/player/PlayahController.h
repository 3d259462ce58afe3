#pragma once
// The battle's conductor: sets up a battle, turns touches into throws or direction
// changes, paces the throws, moves the enemy through its entrance, knock-back and
// retreat, runs the per-frame batch jobs, deals the damage of a hit with its feedback,
// and opens the lost-battle screen.
//
// Its work is split over files by topic: PlayahController.cpp (set-up, rebuild, the
// lost-battle screen), PlayahControllerLoop.cpp (input and the three ticks),
// PlayahControllerThrow.cpp (the pool of thrown copies), PlayahControllerHits.cpp
// (damage and hit feedback), PlayahControllerJobs.cpp (the batch jobs),
// PlayahControllerEffects.cpp (slow motion, facing, camera and background),
// PlayahControllerDecor.cpp (the background decor), PlayahControllerRewards.cpp (the
// rewarded videos' pay-out, the Zeplo countdown and the coins per pick-up).
#include <array>
#include <memory>
#include <vector>

#include "battle/enemy/PostBattleCollectLayout.h"
#include "battle/player/BattleJobs.h"
#include "platform/Component.h"
#include "platform/JobSystem.h"
#include "state/BossStage.h"
#include "state/Int128.h"

namespace pt {

struct LevelManagerMastahSO;
class PrefsStore;
class Text;
class Image;
class Animator;
class LevelManager;
class BottomMenuManager;
class BonusSkillSRManager;
class WeaponSkilSRManager;
class WeaponSRManager;
class CoinManager;
class DeathCamShake;
class Lvl1EnemyManager;
class Random;
class ShootingStarAnim;
class Rigidbody2D;
class BoxCollider2D;
class SpriteRenderer;
class ParticleSystem;
class Camera;
class Transform;

class PlayahController : public Component {
public:
    static constexpr int kPoolSize = BattleJobArrays::kWeapons;
    static constexpr int kDamageTexts = BattleJobArrays::kDamageTexts;
    static constexpr int kHitRings = BattleJobArrays::kRings;
    static constexpr int kDecor = BattleJobArrays::kDecor;

    PlayahController();
    ~PlayahController() override;
    std::string_view TypeName() const override { return "PlayahController"; }
    const OperationTable* Ops() const override;
    void Reflect(FieldVisitor& v) override;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDisable() override;

    // The mode button and the battle's touch area.
    void changeATKMode();
    void InputControlDown();
    void InputControlUp();
    // The failure rocket's end: the enemy drops and climbs away, then "TRY AGAIN!".
    void YouFailed();
    // The weapon shop opening after a battle hides the background decor.
    void DisableBGandFGStars();
    // Rebuilds the battle after the menus.
    void ComingBackFromMenu();
    // The lost-battle screen: "TRY AGAIN!" with the coins picked up in the battle.
    void LostBattleScreen();

    // A thrown copy reached the enemy (standing at `enemyPos`): damage and feedback.
    void SpawnEnemyHitStarPieces(Vec3 enemyPos);
    // A thrown copy met a shield.
    void SpawnEnemyHitShieldPieces();
    void ChangeShieldPiecesRenderer();
    // The bar's step per hit against the enemy's health at set-up.
    void CalculateIncreaseGreenBarAmt();

    void CreateNativeArray();
    void DisposuhNativeArray();

    // Coins one pick-up is worth on `stage`: stage / 1.45 (in single precision) + 1, plus
    // the coin multiplier skill's tenths per level, doubled by the Zeplo car's reward.
    static int32_t CoinsPerPickUp(int32_t stage, int32_t coinMultLevel, bool zeploDoubled);

    bool IsBossStage() const { return IsBossStageNumber(GetCurrentTempoInt); }
    // Shows the fight music of the stage (boss or normal) and hides the others.
    void PlayFightMusic();

    // --- scene references ---
    LevelManagerMastahSO* levelManagerMastahSO = nullptr;
    PrefsStore* prefs = nullptr;
    LevelManager* levelManager = nullptr;
    BottomMenuManager* bottomMenuManager = nullptr;
    // The skills the battle reads: the coin and damage bonuses, and the shield wear.
    BonusSkillSRManager* bonusSkillSRManager = nullptr;
    WeaponSkilSRManager* weaponSkilSRManager = nullptr;
    CoinManager* coinManager = nullptr;
    Lvl1EnemyManager* lvl1EnemyManager = nullptr;
    Random* random = nullptr;
    JobSystem* jobs = nullptr;
    // The weapon shop: loaded on start, it hands over the equipped weapon's ammunition
    // and power; the battle throws the weapon it has equipped.
    WeaponSRManager* weaponSRManager = nullptr;

    GameObject* NormalFightBGMGO = nullptr;
    GameObject* BossFightBGMGO = nullptr;
    GameObject* MenuBGMGO = nullptr;
    Text* preBattleTextMeshPro = nullptr;
    Text* preBattleTextMeshProParent = nullptr;
    Animator* preBattleTextMeshProAnim = nullptr;
    GameObject* preBattleTextMeshProGO = nullptr;
    Text* postBattleTitleText = nullptr;
    Text* postBattleCoinText = nullptr;
    GameObject* postBattleCollectGO = nullptr;
    // The lost-battle screen's collect buttons (the single one is postBattleCollectGO).
    PostBattleCollectLayout postBattleCollect;
    // The closing shows: the victory's coin shower and banner, and the enemy's rocket.
    DeathCamShake* deathCamShake = nullptr;
    ParticleSystem* CoinGeneratorPS = nullptr;
    GameObject* EnemyDeathRocketGO = nullptr;

    // Battle overlay.
    GameObject* touchAreaGO = nullptr;
    Text* ammoAmountText = nullptr;
    Image* attackModeIMG = nullptr;
    std::string holdModeSprite;
    std::string autoModeSprite;
    GameObject* tutorialHandGO = nullptr;
    // A satellite drifting across the sky now and then, on its own heading.
    GameObject* satelliteGO = nullptr;
    Transform* satelliteXform = nullptr;
    // The Zeplo car's reward countdown: a pill with the reward's picture and the time left.
    GameObject* ZeploCanvasBaseGO = nullptr;
    Image* ZeploCanvasBaseIMG = nullptr;
    std::string ZeploCanvasDoubleCoinSprite;
    std::string ZeploCanvasNoAdSprite;
    GameObject* ZeploCanvasTextGO = nullptr;
    Text* zeploCanvasText = nullptr;
    Image* greenLvlBarIMG = nullptr;
    Animator* NextLVLGreenOrbFillAnim = nullptr;

    // The hero: its pivot at the planet's centre, the mirrored child root and its parts.
    Transform* playahPlanetXform = nullptr;
    Transform* playahChildXform = nullptr;
    Transform* playahHeadXform = nullptr;
    Transform* playahBodyXform = nullptr;
    std::array<Transform*, 2> playahEarXforms{};
    std::array<Transform*, 2> exhaustPipeXforms{};
    std::array<GameObject*, 2> exhaustSparkGO{};
    std::array<ParticleSystem*, 2> exhaustSparkPS{};
    // The throwing arm's swing, played at each throw.
    Animator* playahArmAnim = nullptr;
    Transform* holdingWeaponXform = nullptr;
    SpriteRenderer* playahHoldingWeapSprite = nullptr;
    GameObject* groundFlyDustGO = nullptr;
    ParticleSystem* groundFlyDustPS = nullptr;
    Transform* groundFlyDustXform = nullptr;

    // The enemy as the battle moves it.
    Transform* EnemyMastahXform = nullptr;
    Rigidbody2D* enemyRB2D = nullptr;
    GameObject* summoningEnemyGO = nullptr;
    GameObject* floatingEmbersGO = nullptr;
    std::array<Transform*, BattleJobArrays::kFlames> EnemyExhaustFireXforms{};

    // The pool of thrown copies.
    std::array<GameObject*, kPoolSize> weaponPrefabClone{};
    std::array<GameObject*, kPoolSize> weaponPrefabCloneTrail{};
    std::array<Transform*, kPoolSize> weaponPrefabCloneXform{};
    std::array<Rigidbody2D*, kPoolSize> weaponPrefabCloneRB2D{};
    std::array<SpriteRenderer*, kPoolSize> weaponPrefabCloneSprite{};
    std::array<BoxCollider2D*, kPoolSize> weaponPrefabCloneBC2D{};
    std::vector<std::string> weaponSpriteArray;
    std::vector<Vec2> weaponBC2DFloat2;

    // Hit feedback.
    std::array<GameObject*, kDamageTexts> DMGTextsGO{};
    std::array<Transform*, kDamageTexts> DMGTextsXforms{};
    std::array<Text*, kDamageTexts> DMGTexts{};
    std::array<GameObject*, kHitRings> EnemyHitRingsGO{};
    std::array<Transform*, kHitRings> EnemyHitRingXforms{};
    ParticleSystem* StarPiecesPS = nullptr;
    ParticleSystem* ShieldPiecesPS = nullptr;
    std::array<std::string, 2> shieldPiecePSMat;
    GameObject* InProgressBattleTextMastahGO = nullptr;
    Transform* InProgressBattleTextMastahRectXform = nullptr;
    Transform* InProgressBattleTextRectXform = nullptr;
    // Damage numbers live on a canvas: their transforms move in world units, drawn at
    // this many canvas units per world unit.
    float dmgTextCanvasUnitsPerWorldUnit = 1.0f;
    Text* InProgressBattleText = nullptr;
    std::array<Color, 8> InProgressBattleTextColors{};

    // Camera and background.
    Camera* cam = nullptr;
    Transform* camXform = nullptr;
    SpriteRenderer* BGSky = nullptr;
    ShootingStarAnim* shootingStarAnim = nullptr;
    // The planet's shading and its clouds, gone with the planet when the battle is lost.
    GameObject* planetMaskGO = nullptr;
    GameObject* planetAlphaCloudMaskGO = nullptr;
    std::array<std::string, 3> skySprites;
    std::array<GameObject*, kDecor> BGStarsGO{};
    std::array<Transform*, kDecor> BGStarsXform{};
    // Decor planets 1..8 draw two layers; each decor index picks from its sprite list.
    std::array<std::array<SpriteRenderer*, 2>, kDecor> decorPlanetLayers{};
    std::array<std::vector<std::array<std::string, 2>>, kDecor> decorPlanetSprites{};
    GameObject* BlackHoleGO = nullptr;
    Transform* BlackHoleXform = nullptr;
    GameObject* BlackHoleEnduranceGO = nullptr;

    // --- attack state ---
    bool attackMode = true;
    bool isPointerDown = false;
    bool isShooting = false;
    bool beginAtkCountdown = false;
    bool increaseDelaySpamTimer = false;
    bool spawnWeapOnce = false;
    float delaySpam = 0.0f;
    float delaySpamMAXVAL = 0.2f;
    float runningCritCheckTimer = 0.0f;
    float prevPointerDownTimer = 0.0f;
    bool canUseCritDMG = false;
    int32_t ammoAmount = 0;
    Int128 powerAmount;
    Int128 criticalPowerAmount;
    int32_t selectedWeaponInt = 0;

    // --- battle state ---
    int32_t GetCurrentTempoInt = 0;
    int32_t musicOffSettingsYes = 0;
    bool beginGame = false;
    float DeltaTime = 0.0f;
    float FixedDeltaTime = 0.0f;
    float ScaleTime = 1.0f;
    bool summoningEnemy = false;
    float summoningEnemyDuration = 0.0f;
    bool knockBackEffect = false;
    float knockBackTimer = 0.0f;
    Vec3 knockBackFloat3{0.0f};
    bool TimeToMoveBack = false;
    float moveEnemyBackLerpT = 0.0f;
    bool moveEnemyBack = false;
    bool moveEnemyBackDropFirst = false;
    bool ranOutOfAmmo = false;
    float ranOutOfAmmoEnemyDeathRocketDelay = 0.0f;
    bool runningSuccessfulDeathBoolOnlyOnce = false;
    Int128 totalCoinCollected;
    bool summoningInProgressBattleTexts = false;
    bool noNeedToKeepSettingPreBattleTextStage = false;
    bool successRewardAd = false;
    int32_t rewardAdNo = 1;
    bool startZeploCountDown = false;
    float zeploCountDownFloat = 120.0f;
    int32_t zeploCountDownMin = 0;
    int32_t zeploCountDownSec = 0;

    // --- throwing ---
    int32_t weaponPrefabPoolCount = 0;
    std::array<bool, kPoolSize> weaponRB2DBool{};
    Vec3 weaponInitialPos{0.0f};
    Vec3 enemyPosFloat3{0.0f};
    Vec3 enemyPos{0.0f};
    Vec2 enemyPosFloat2{0.0f};
    bool returnHoldingWeapBool = false;
    float startReturnHoldingWeap = 0.0f;
    float playahChildXformLocalScaleXFloat = 1.0f;

    // --- hit feedback ---
    float increaseGreenLvlingBarAmt = 0.0f;
    float CritincreaseGreenLvlingBarAmt = 0.0f;
    std::string convertDMGToString;
    std::string convertCritDMGToString;
    int32_t dmgTextINT = 0;
    int32_t critDmgTextINT = 6;
    int32_t enemyHitRingINT = 0;
    bool useYellowShieldPieces = true;
    bool spawnFinalShieldPieces = false;
    Vec3 ShieldPiecePos{0.0f};
    float InProgressBattleChangeTextChance = 0.0f;

    // --- slow motion, facing and camera ---
    bool canCamZoom = false;
    bool finalDeathTimeSlow = false;
    float camOrthoSize = 5.0f;
    float tempoBGColorHolderFloat = 1.0f;
    bool activatedGroundFlyDust = false;
    float groundDustRotZVal = 0.0f;
    bool successDeathCamShake = false;
    float successDeathCamShakeDuration = 0.0f;
    float successDeathCamLerpMin = 0.0f;
    float successDeathCamLerpMax = 0.0f;
    float successDeathCamLerpT = 0.0f;
    bool successDeathCamLerpDown = false;
    bool successDeathRunningOnce = false;
    bool failedDeathCamShake = false;
    float failedDeathCamShakeDuration = 0.0f;
    float tempoCamXformPos = 0.0f;
    float tempoCamYformPos = 0.0f;
    float tempoCamXformRot = 0.0f;
    bool flipNegVal = false;

    // The persistent job arrays (null before the first set-up and after disabling).
    BattleJobArrays* jobArrays() const { return arrays_.get(); }

private:
    // Set-up shared by the first battle and every rebuild.
    void SetUpBattle();
    void WriteDamageTexts();
    void EquipWeaponOnCopies();
    void ShowTutorialAndSatellite();
    void ShowAmmo();
    void ShowAttackMode();

    // Frame tick parts.
    void PayOutReward();
    void StartZeploCountDown(const std::string& picture);
    void RunZeploCountDown();
    void RunThrowCycle();
    void RunCountdown();
    void SpawnBullet();
    Sequence ActivateWeaponPrefabCloneCO(int trailInt);
    void ScheduleBattleJobs();
    void ScheduleAlwaysJobs();
    void CompleteAlwaysJobs();
    void CompleteBattleJobs();

    // Physics tick parts.
    void MoveEnemyKnockBack(float step);
    void MoveEnemyEntrance(float step);
    void MoveEnemyRetreat(float step);
    void PlaceEnemy(Vec2 at);
    Vec2 EnemyPosition() const;

    // Hit feedback parts.
    void EnemyDestroyed();
    void ShowPraiseText();

    // Effects.
    void RecoverFromHitSlowMotion();
    void RecoverFromDeathSlowMotion();
    void FaceAndSweep();
    void ShakeCameraAfterVictory();
    void ShakeCameraAfterFailure();
    void LayOutBackgroundDecor();
    void PlaceBlackHole();
    void StartShootingStars();
    void PickSky();
    Sequence GroundFlyDustCO();
    void ReverseDirection(bool toLeft);
    void BurstExhaustSparks();
    void TurnExhaustPipes(bool negative);

    std::unique_ptr<BattleJobArrays> arrays_;
    // This frame's scheduled jobs, completed in the late tick.
    JobHandle weaponJob_, ringJob_, dmgTextJob_, bgJob_, flameJob_, movementJob_, headJob_;
    bool battleJobsScheduled_ = false;
};

}  // namespace pt
