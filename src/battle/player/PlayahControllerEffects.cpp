// PlayahController: slow motion after hits, the hero's facing and sweep across the
// planet, the ground dust, the two closing camera shakes, and the background decor.
#include <cmath>

#include "battle/enemy/DeathCamShake.h"
#include "battle/enemy/ShootingStarAnim.h"
#include "battle/player/PlayahController.h"
#include "flow/LevelManager.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "platform/audio/AudioSource.h"
#include "platform/particles/ParticleSystem.h"

namespace pt {

namespace {
constexpr float kRestCamSize = 5.0f;
constexpr float kHitTimeRecovery = 17.0f;
constexpr float kHitZoomRecovery = 1.2f;
constexpr float kSkyDimmest = 0.745f;
constexpr float kSkyDimming = 1.8f;
constexpr float kDeathTimeRecovery = 0.8f;
constexpr float kDeathZoomRecovery = 1.1f;
// The hero turns to face its way past ±10 degrees and turns back at the planet's edges.
constexpr float kFaceAngle = 10.0f;
constexpr float kEdgeAngle = 54.5f;
constexpr Vec3 kNormalLocalScale{1.0f, 1.0f, 1.0f};
constexpr Vec3 kFlippedLocalScale{-1.0f, 1.0f, 1.0f};
constexpr Vec3 kExhaustPos{0.0f, 0.0f, 45.0f};
constexpr Vec3 kExhaustNeg{0.0f, 0.0f, -45.0f};
constexpr Vec3 kEarsBounce{0.0f, 0.0f, 35.0f};
constexpr float kOriginalGroundDustRotY = 0.0f;
constexpr float kFlippedGroundDustRotY = 180.0f;
constexpr float kGroundDustDelay = 0.1f;
constexpr float kGroundDustAgain = 3.0f;
// At the resting camera size of 5 the view ends at y = 5, so this spot lies above its top edge.
constexpr Vec2 kEnemyParked{0.0f, 6.0f};
constexpr float kCamZ = -10.0f;

// The won-battle shake: its amplitude (degrees) by time, and when the final coins fall.
struct ShakeBand {
    float until;
    float amplitude;
};
// The bands must stay sorted by time, because the first one whose end lies beyond the elapsed time
// wins: 2.96 seconds falls into the band ending at 3.0 and shakes by 12 degrees. The last band has
// to reach kVictoryShakeEnd, or the amplitude would fall to 0 early.
constexpr ShakeBand kVictoryShake[] = {{1.0f, 1.0f}, {1.5f, 2.0f},  {2.0f, 2.5f}, {2.95f, 3.0f}, {3.0f, 12.0f},
                                       {3.5f, 9.0f}, {3.7f, 3.0f},  {3.8f, 2.0f}, {3.9f, 1.0f},  {4.0f, 0.5f}};
constexpr float kFinalCoinsFrom = 2.95f;
constexpr float kFinalCoinsUntil = 3.0f;
constexpr float kVictoryShakeEnd = 4.0f;

}  // namespace

void PlayahController::RecoverFromHitSlowMotion() {
    if (!canCamZoom || cam == nullptr) return;
    Time& time = world().time;
    // Size and brightness are read back from the scene on each call, so values set by a new hit in
    // the meantime are taken up. The red channel stands for all three, since the sky is written
    // back as a grey.
    camOrthoSize = cam->orthographicSize;
    tempoBGColorHolderFloat = BGSky != nullptr ? BGSky->color.r : kSkyDimmest;
    // A step may pass 1: at 0.95 with a DeltaTime of 0.01 it gives 1.12, and the next call then
    // sets exactly 1.
    time.timeScale = time.timeScale < 1.0f ? time.timeScale + DeltaTime * kHitTimeRecovery : 1.0f;
    if (camOrthoSize < kRestCamSize) {
        camOrthoSize += DeltaTime * kHitZoomRecovery;
        if (tempoBGColorHolderFloat >= kSkyDimmest) tempoBGColorHolderFloat -= DeltaTime * kSkyDimming;
    } else {
        camOrthoSize = kRestCamSize;
        canCamZoom = false;
    }
    if (BGSky != nullptr) BGSky->color = {tempoBGColorHolderFloat, tempoBGColorHolderFloat, tempoBGColorHolderFloat, 1.0f};
    cam->orthographicSize = camOrthoSize;
}

void PlayahController::RecoverFromDeathSlowMotion() {
    // Waits while a hit's recovery is running, because both raise the time scale and the camera
    // size and would otherwise add up in one frame.
    if (!finalDeathTimeSlow || canCamZoom) return;
    Time& time = world().time;
    if (time.timeScale < 1.0f) {
        time.timeScale += DeltaTime * kDeathTimeRecovery;
        if (cam != nullptr && cam->orthographicSize < kRestCamSize) cam->orthographicSize += DeltaTime * kDeathZoomRecovery;
        return;
    }
    // The steps above can overshoot, so both values are set exactly before the flag goes down.
    if (cam != nullptr) cam->orthographicSize = kRestCamSize;
    time.timeScale = 1.0f;
    finalDeathTimeSlow = false;
}

void PlayahController::FaceAndSweep() {
    // The arrays are filled by the batch jobs, so the jobs that write them must be complete before
    // this reads the angle.
    if (!arrays_) return;
    BattleJobArrays& a = *arrays_;
    const float angle = a.centreCircleTempZValArray[0];
    const bool mirrored = playahChildXformLocalScaleXFloat == -1.0f;
    if (!activatedGroundFlyDust && groundFlyDustXform != nullptr) {
        // The dust is placed at the hero's angle once per cycle and then stays there while the
        // hero moves on. For a mirrored hero it gets a half turn about y, and the sign of the
        // angle flips with it.
        groundDustRotZVal = angle;
        groundFlyDustXform->SetLocalEulerAngles(mirrored ? Vec3(0.0f, kFlippedGroundDustRotY, -angle)
                                                         : Vec3(0.0f, kOriginalGroundDustRotY, angle));
        StartSequence(GroundFlyDustCO());
        activatedGroundFlyDust = true;
    }
    // The ears, like the pipes below, follow the job's angles only while their flag is up;
    // ReverseDirection raises both flags after setting the starting pose.
    if (a.disturbedPlayahEarArray[0])
        for (Transform* ear : playahEarXforms)
            if (ear != nullptr) ear->SetLocalEulerAngles(a.playahEarTempFloat3NewMathArray[0]);
    if (a.disturbedExhaustPipeArray[0])
        for (Transform* pipe : exhaustPipeXforms)
            if (pipe != nullptr) pipe->SetLocalEulerAngles(a.floatingPlatExhaustTempFloat3NewMathArray[0]);

    // Between -10 and 10 degrees neither branch runs, so the hero keeps its last facing and does
    // not flicker at the top. Mirrored at -30, it stays so at 5 and turns only at 10.
    if (angle <= -kFaceAngle) {
        if (!mirrored) {
            playahChildXform->localScale = kFlippedLocalScale;
            playahChildXformLocalScaleXFloat = -1.0f;
        }
        // The facing has to be updated before this call, because ReverseDirection reads it to
        // choose the side of the pipes.
        if (angle < -kEdgeAngle) ReverseDirection(true);
    } else if (angle >= kFaceAngle) {
        if (playahChildXformLocalScaleXFloat != 1.0f) {
            playahChildXform->localScale = kNormalLocalScale;
            playahChildXformLocalScaleXFloat = 1.0f;
        }
        if (angle > kEdgeAngle) ReverseDirection(false);
    }
    if (playahBodyXform != nullptr) playahBodyXform->SetLocalEulerAngles(a.playahBodyRotTempFloat3Array[0]);
}

// The jet nozzles swing back against the way the hero now goes, with a burst of sparks.
void PlayahController::TurnExhaustPipes(bool negative) {
    const Vec3 pipes = negative ? kExhaustNeg : kExhaustPos;
    for (Transform* pipe : exhaustPipeXforms)
        if (pipe != nullptr) pipe->SetLocalEulerAngles(pipes);
    // Lets FaceAndSweep replace the pose set here with the job's angles on later calls.
    arrays_->disturbedExhaustPipeArray[0] = true;
    BurstExhaustSparks();
}

void PlayahController::ReverseDirection(bool toLeft) {
    BattleJobArrays& a = *arrays_;
    const bool mirrored = playahChildXformLocalScaleXFloat == -1.0f;
    // The pipes hang under the mirrored root, so the same local angle points the other way when
    // mirrored. At either edge the facing and the new direction agree in this test, giving -45
    // degrees; a turn made while the hero faces the other way gives 45.
    TurnExhaustPipes(mirrored == toLeft);
    a.movingRightArray[0] = !toLeft;
    a.movingLeftArray[0] = toLeft;
    a.disturbedPlayahEarArray[0] = true;
    for (Transform* ear : playahEarXforms)
        if (ear != nullptr) ear->SetLocalEulerAngles(kEarsBounce);
}

// The sparks burst at every turn, even while still shown from the last one.
void PlayahController::BurstExhaustSparks() {
    for (std::size_t i = 0; i < exhaustSparkGO.size(); ++i) {
        Show(exhaustSparkGO[i], true);
        if (ParticleSystem* sparks = exhaustSparkPS[i]; sparks != nullptr) {
            // Stopping first restarts a burst that is still running.
            sparks->Stop();
            sparks->Play();
        }
    }
}

// Runs beside the ticks: the dust appears after 0.1 seconds, and 3 seconds later the flag drops,
// which lets FaceAndSweep place the next cloud. One cycle thus takes 3.1 seconds.
Sequence PlayahController::GroundFlyDustCO() {
    co_await Wait(kGroundDustDelay);
    Show(groundFlyDustGO, true);
    if (groundFlyDustPS != nullptr) groundFlyDustPS->Play();
    co_await Wait(kGroundDustAgain);
    activatedGroundFlyDust = false;
}

void PlayahController::ShakeCameraAfterVictory() {
    float& d = successDeathCamShakeDuration;
    d += DeltaTime;
    // Checked before the bands, so the code below always sees a time under 4 seconds and finds a
    // band.
    if (d >= kVictoryShakeEnd) {
        PlaceEnemy(kEnemyParked);
        camXform->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        successDeathCamLerpMin = successDeathCamLerpMax = successDeathCamLerpT = 0.0f;
        successDeathCamShake = false;
        return;
    }
    float amplitude = 0.0f;
    for (const ShakeBand& band : kVictoryShake) {
        if (d < band.until) {
            amplitude = band.amplitude;
            break;
        }
    }
    // Several frames can fall into this window of 0.05 seconds, and the flag keeps the sound and
    // the coins to a single run.
    if (d >= kFinalCoinsFrom && d < kFinalCoinsUntil && !successDeathRunningOnce) {
        successDeathRunningOnce = true;
        if (levelManager->PreEnemySuccessDeathSound != nullptr) levelManager->PreEnemySuccessDeathSound->Stop();
        levelManager->PlaySound(levelManager->PostEnemySuccessDeathSound);
        if (deathCamShake != nullptr) deathCamShake->SummonFinalMassiveCoins();
    }
    successDeathCamLerpMin = -amplitude;
    successDeathCamLerpMax = amplitude;
    float& t = successDeathCamLerpT;
    // At a ScaleTime of 1 the step of 2 crosses the whole range at once, so the camera swaps sides
    // on each call. At 0.1 it moves by 0.2 and needs five calls per swing, which slows the shake
    // along with the battle.
    t += (successDeathCamLerpDown ? -2.0f : 2.0f) * ScaleTime;
    if (t <= 0.0f) {
        t = 0.0f;
        successDeathCamLerpDown = false;
    } else if (t >= 1.0f) {
        t = 1.0f;
        successDeathCamLerpDown = true;
    }
    // Maps t from 0..1 to -amplitude..amplitude: with an amplitude of 3, t = 0.75 gives 1.5
    // degrees.
    camXform->SetLocalEulerAngles({0.0f, 0.0f, -amplitude + 2.0f * amplitude * t});
}

void PlayahController::ShakeCameraAfterFailure() {
    float& d = failedDeathCamShakeDuration;
    d += DeltaTime;
    struct Jolt {
        float until;
        float* value;
        float to;
    };
    // Each entry writes just one of the three values and the others keep theirs, so a sideways
    // jolt persists while the vertical one is applied. The entries must stay sorted by time, as
    // the first with d <= until is taken. The roll is in radians: 0.2443 is about 14 degrees and
    // the last entry about 1.
    const Jolt jolts[] = {{3.03f, &tempoCamXformPos, -0.6f}, {3.05f, &tempoCamYformPos, -0.2f}, {3.06f, &tempoCamXformPos, 0.5f},
                          {3.07f, &tempoCamXformPos, 0.7f},  {3.09f, &tempoCamXformPos, -0.7f}, {3.11f, &tempoCamXformRot, 0.2443f},
                          {3.2f, &tempoCamXformRot, 0.15707f}, {3.5f, &tempoCamXformRot, 0.10471f}, {3.7f, &tempoCamXformRot, 0.05235f},
                          {3.9f, &tempoCamXformRot, 0.0174532f}};
    if (d < 3.0f) {
        tempoCamXformPos = tempoCamYformPos = 0.0f;
    } else {
        bool matched = false;
        for (const Jolt& j : jolts) {
            if (d <= j.until) {
                *j.value = j.to;
                matched = true;
                break;
            }
        }
        // Past the last entry the roll is cleared and the timer rewound, so the next lost battle
        // starts again with 3 still seconds.
        if (!matched) {
            tempoCamXformRot = 0.0f;
            d = 0.0f;
            failedDeathCamShake = false;
        }
    }
    // Negates the roll on every second call. As the matching entry writes the positive value
    // afresh each time, the camera swings between, say, 14 and -14 degrees.
    if (flipNegVal) {
        tempoCamXformRot = -tempoCamXformRot;
        flipNegVal = false;
    } else {
        flipNegVal = true;
    }
    camXform->localPosition = {tempoCamXformPos, tempoCamYformPos, kCamZ};
    camXform->SetLocalEulerAngles({0.0f, 0.0f, glm::degrees(tempoCamXformRot)});
}

// The stars cross the sky again, each drawn afresh: a group hidden since its last
// crossing draws them as it is shown.
void PlayahController::StartShootingStars() {
    if (shootingStarAnim == nullptr) return;
    GameObject& group = *shootingStarAnim->ShootingStarMastah;
    if (group.activeSelf()) {
        shootingStarAnim->BeginShootingStar();
    } else {
        group.SetActive(true);
    }
}

void PlayahController::PickSky() {
    if (BGSky == nullptr) return;
    // Three sprites, each flipped or not along two axes, give up to twelve different skies.
    BGSky->sprite = skySprites[static_cast<std::size_t>(random->Range(0, static_cast<int>(skySprites.size())))];
    BGSky->flipX = random->Value() > 0.5f;
    BGSky->flipY = random->Value() > 0.5f;
}

// LayOutBackgroundDecor and PlaceBlackHole only show their own objects and do not hide each
// other's. This has to run between a boss stage and a normal one, or the black hole and the decor
// would share the sky.
void PlayahController::DisableBGandFGStars() {
    Show(BlackHoleGO, false);
    Show(BlackHoleEnduranceGO, false);
    for (GameObject* decor : BGStarsGO) Show(decor, false);
}

}  // namespace pt
