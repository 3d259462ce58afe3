// PlayahController: the damage of a hit and its feedback, and the killing blow.
#include "battle/enemy/DeathCamShake.h"
#include "battle/enemy/Lvl1EnemyManager.h"
#include "battle/player/PlayahController.h"
#include "flow/LevelManager.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/SaveStore.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/weapons/WeaponSRManager.h"
#include "state/LevelManagerMastahSO.h"
#include "state/SaveKeys.h"

namespace pt {

namespace {
// With kKnockBackSpeed at 2, a push of 0.1 seconds moves the enemy by about 0.2 times the
// direction vector.
constexpr float kKnockBackTime = 0.1f;
constexpr int kStarPiecesMin = 5;
constexpr int kStarPiecesMax = 8;  // exclusive
constexpr int kFinalShieldPieces = 25;
constexpr float kHitPitchLow = 1.0f;
constexpr float kHitPitchHigh = 1.2f;
constexpr Color kBrightenedBGSkyColor = kWhite;
constexpr float kHitCamSize = 4.85f;
constexpr float kHitTimeScale = 0.2f;
constexpr float kDeathCamSize = 4.5f;
constexpr float kDeathTimeScale = 0.1f;
constexpr float kPraiseChance = 0.4f;
// Splits DMGTextsXforms in two: entries below this index serve normal hits, entries from it
// upwards serve critical ones.
constexpr int kFirstCritText = PlayahController::kDamageTexts / 2;
// The praise rotations (degrees) of the parent and the text, straight and mirrored.
constexpr Vec3 kPraiseMastahOriginalRot{0.0f, 0.0f, -5.0f};
constexpr Vec3 kPraiseMastahFlippedRot{0.0f, 180.0f, -5.0f};
constexpr Vec3 kPraiseOriginalRot{0.0f, 0.0f, -20.0f};
// The parent and the text each make a half turn about y, so the two turns cancel and the word
// still reads forwards.
constexpr Vec3 kPraiseFlippedRot{0.0f, 180.0f, 20.0f};
constexpr const char* kPraiseWords[] = {"GREAT!", "NICE!", "COOL!", "WOW!"};

}  // namespace

// Takes one hit through to its result: push, ring, star pieces, sound, damage, number, then either
// slow motion or the killing blow. It can still be called after the enemy is beaten;
// runningSuccessfulDeathBoolOnlyOnce then holds back the push and the second victory, while the
// effects still play.
void PlayahController::SpawnEnemyHitStarPieces(Vec3 pos) {
    if (!runningSuccessfulDeathBoolOnlyOnce) {
        knockBackTimer = kKnockBackTime;
        // MoveEnemyKnockBack subtracts this vector, so the enemy travels against it.
        knockBackFloat3 = lvl1EnemyManager->attackedDirectionFloat3;
        knockBackEffect = true;
    } else {
        knockBackEffect = false;
    }
    // Cancels a drift home left from an earlier hit; MoveEnemyKnockBack raises the flag again once
    // the new push has run out.
    TimeToMoveBack = false;

    // The rings are used in turn, so a new hit takes the one that was started longest ago. The
    // index moves on even when its slot is empty.
    enemyHitRingINT = enemyHitRingINT < kHitRings - 1 ? enemyHitRingINT + 1 : 0;
    if (Transform* ring = EnemyHitRingXforms[static_cast<std::size_t>(enemyHitRingINT)]; ring != nullptr) {
        ring->localScale = Vec3(0.0f);
        ring->localPosition = pos;
        // A ring still fading from an earlier hit grows and fades afresh.
        ring->gameObject().SetActive(false);
        ring->gameObject().SetActive(true);
    }
    if (StarPiecesPS != nullptr) {
        StarPiecesPS->gameObject().transform.localPosition = pos;
        // The upper bound is exclusive, so a hit throws 5, 6 or 7 pieces.
        StarPiecesPS->Emit(random->Range(kStarPiecesMin, kStarPiecesMax));
    }

    // Read once, so that the sound, the damage, the bar and the number agree on the kind of hit.
    const bool critical = canUseCritDMG;
    AudioSource* sound = critical ? levelManager->enemyHitCriticalSound : levelManager->enemyHitNormalSound;
    // The pitch is drawn whether or not sound is on, so the draws after it do not depend on the setting.
    levelManager->PlaySound(sound, random->Range(kHitPitchLow, kHitPitchHigh));
    const Int128 damage = critical ? criticalPowerAmount : powerAmount;
    lvl1EnemyManager->enemyHealth -= damage;
    // The amounts were worked out by CalculateIncreaseGreenBarAmt, which has to run again whenever
    // the power or the enemy changes, or the bar and the damage drift apart.
    if (greenLvlBarIMG != nullptr) greenLvlBarIMG->fillAmount += critical ? CritincreaseGreenLvlingBarAmt : increaseGreenLvlingBarAmt;

    int entry = 0;
    if (critical) {
        // Each kind of hit cycles through its own half. With ten texts, say, the critical counter
        // goes from 9 back to 5 and the normal one from 4 back to 0, so a run of normal hits does
        // not take over a critical number still on show.
        entry = critDmgTextINT = critDmgTextINT < kDamageTexts - 1 ? critDmgTextINT + 1 : kFirstCritText;
    } else {
        entry = dmgTextINT = dmgTextINT < kFirstCritText - 1 ? dmgTextINT + 1 : 0;
    }
    if (Transform* text = DMGTextsXforms[static_cast<std::size_t>(entry)]; text != nullptr) {
        text->localScale = Vec3(0.0f);
        text->localPosition = pos;
        text->gameObject().SetActive(true);
    }

    // A health of exactly zero counts as beaten. Health is not clamped, so it may end below zero.
    if (lvl1EnemyManager->enemyHealth > Int128(0)) {
        if (BGSky != nullptr) BGSky->color = kBrightenedBGSkyColor;
        if (cam != nullptr) cam->orthographicSize = kHitCamSize;
        canCamZoom = true;
        world().time.timeScale = kHitTimeScale;
    } else if (!runningSuccessfulDeathBoolOnlyOnce) {
        // Hits that land during the victory also find health at or below zero; the flag keeps them
        // from advancing the stage again.
        EnemyDestroyed();
    }
    ShowPraiseText();
}

// Turns the battle into the victory sequence and stores the next stage. It has no guard of its
// own: the caller tests runningSuccessfulDeathBoolOnlyOnce, which is set at the end here.
void PlayahController::EnemyDestroyed() {
    levelManager->PlaySound(levelManager->PreEnemySuccessDeathSound);
    // With the push and the drift home both off, MoveEnemyKnockBack leaves the enemy where the
    // last blow found it.
    knockBackEffect = false;
    knockBackTimer = 0.0f;
    TimeToMoveBack = false;
    if (NextLVLGreenOrbFillAnim != nullptr) {
        NextLVLGreenOrbFillAnim->SetEnabled(true);
        NextLVLGreenOrbFillAnim->Play("NextLVLGreenOrbFill");
    }
    if (CoinGeneratorPS != nullptr) CoinGeneratorPS->Play();
    finalDeathTimeSlow = true;
    world().time.timeScale = kDeathTimeScale;
    if (cam != nullptr) cam->orthographicSize = kDeathCamSize;
    if (deathCamShake != nullptr) deathCamShake->PreSummonMassiveCoinSetUp();
    successDeathCamShake = true;
    successDeathCamShakeDuration = 0.0f;
    successDeathRunningOnce = false;
    if (BGSky != nullptr) BGSky->color = kBrightenedBGSkyColor;
    // An earlier hit may have left this set.
    canCamZoom = false;
    Show(touchAreaGO, false);
    // Lowered by hand, since a finger may still be down when the touch area goes.
    isPointerDown = false;

    // The new stage is kept at once, so leaving the app during the victory keeps it. The
    // last stage a save can hold is played again and again.
    if (levelManagerMastahSO->currentLvlIntSO < LevelManagerMastahSO::kLastStage) levelManagerMastahSO->currentLvlIntSO += 1;
    // The copy has to follow the stored stage, as InputControlDown reads it to tell whether this
    // is stage 0.
    GetCurrentTempoInt = levelManagerMastahSO->currentLvlIntSO;
    LevelManager::qsvFile->SaveInt(kLMCurrentLVLINT, levelManagerMastahSO->currentLvlIntSO);
    // Besides guarding this method, the flag stops Update from starting the out-of-ammo defeat.
    runningSuccessfulDeathBoolOnlyOnce = true;
}

void PlayahController::ShowPraiseText() {
    if (summoningInProgressBattleTexts || InProgressBattleTextMastahGO == nullptr) return;
    InProgressBattleChangeTextChance = random->Value();
    // A draw of 0.35 shows a word and one of 0.45 does not, so about four hits in ten get praise
    // while none is showing.
    if (InProgressBattleChangeTextChance > kPraiseChance) return;
    InProgressBattleText->text = kPraiseWords[Quarter(random->Value())];
    // The colours lie in pairs of top and bottom: a quarter of 2 gives pair 4, hence colours 4 and
    // 5.
    const std::size_t pair = Quarter(random->Value()) * 2;
    InProgressBattleText->gradient = true;
    InProgressBattleText->gradientTop = InProgressBattleTextColors[pair];
    InProgressBattleText->gradientBottom = InProgressBattleTextColors[pair + 1];
    const bool straight = random->Value() <= 0.5f;
    InProgressBattleTextMastahRectXform->SetLocalEulerAngles(straight ? kPraiseMastahOriginalRot : kPraiseMastahFlippedRot);
    InProgressBattleTextRectXform->SetLocalEulerAngles(straight ? kPraiseOriginalRot : kPraiseFlippedRot);
    InProgressBattleTextMastahGO->SetActive(true);
    summoningInProgressBattleTexts = true;
}

// Feedback for a hit on the shield: it leaves the enemy's health and the green bar alone.
void PlayahController::SpawnEnemyHitShieldPieces() {
    levelManager->PlaySound(levelManager->hitMetalSound);
    if (ShieldPiecesPS == nullptr) return;
    GameObject& pieces = ShieldPiecesPS->gameObject();
    // Shown afresh at every hit, so that they hide themselves a while after the latest.
    pieces.SetActive(false);
    pieces.SetActive(true);
    pieces.transform.localPosition = ShieldPiecePos;
    ShieldPiecesPS->Emit(spawnFinalShieldPieces ? kFinalShieldPieces : random->Range(kStarPiecesMin, kStarPiecesMax));
}

void PlayahController::ChangeShieldPiecesRenderer() {
    if (ShieldPiecesPS != nullptr) ShieldPiecesPS->sprite = shieldPiecePSMat[useYellowShieldPieces ? 0 : 1];
}

// Sets what share of the green bar one hit fills. Call it while enemyHealth is still full and
// above zero, because it divides by the health as it stands. A power of 20 against 100 health
// gives 0.2 for a normal hit and 0.4 for a critical one, so five normal hits fill the bar.
void PlayahController::CalculateIncreaseGreenBarAmt() {
    // Twice the power, held at the largest amount rather than wrapping to a negative one.
    criticalPowerAmount = WeaponSRManager::CriticalPower(powerAmount);
    const float health = lvl1EnemyManager->enemyHealth.ToFloat();
    increaseGreenLvlingBarAmt = powerAmount.ToFloat() / health;
    CritincreaseGreenLvlingBarAmt = criticalPowerAmount.ToFloat() / health;
}

}  // namespace pt
