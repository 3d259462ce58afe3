/*
 * Stages the player's destruction in a lost battle as a set of operations looked up by name: two
 * sounds, a run of blasts, the swap of the player's body for a death effect, and the hand-over to
 * the failure handling. The blast operations share one burst and differ only in the smoke they
 * start with it. The object keeps no progress of its own, so the order and timing come from
 * whoever calls the operations.
 */
#include "battle/enemy/EnemyDeathRocket.h"

#include "battle/player/PlayahController.h"
#include "flow/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/particles/ParticleSystem.h"

namespace pt {

namespace {
// One nuclear blast: the fireball and its four kinds of debris, all at once.
constexpr int kNukeMastah = 8;
constexpr int kNukeChild1 = 25;
constexpr int kNukeChild2 = 16;
constexpr int kNukeChild3 = 10;
constexpr int kNukeChild4 = 6;

// The smoke object shows and starts rising: the flow manager stopped it at the last return.
void StartSmoke(GameObject* smoke) {
    smoke->SetActive(true);
    // An object without a particle system is simply shown.
    if (ParticleSystem* ps = smoke->Get<ParticleSystem>(); ps != nullptr) ps->Play();
}
}  // namespace

const OperationTable* EnemyDeathRocket::Ops() const {
    static const Operations<EnemyDeathRocket> ops{
            {"TurnOnPreFailedDeathSound", &EnemyDeathRocket::TurnOnPreFailedDeathSound},
            {"TurnOnPostFailedDeathSound", &EnemyDeathRocket::TurnOnPostFailedDeathSound},
            {"NukeOne", &EnemyDeathRocket::NukeOne},
            {"NukeSubsequent1", &EnemyDeathRocket::NukeSubsequent1},
            {"NukeSubsequent", &EnemyDeathRocket::NukeSubsequent},
            {"NukeSubsequent2", &EnemyDeathRocket::NukeSubsequent2},
            {"NukeSubsequent3", &EnemyDeathRocket::NukeSubsequent3},
            {"DestroyPlayah", &EnemyDeathRocket::DestroyPlayah},
            {"FinishCamShake", &EnemyDeathRocket::FinishCamShake},
    };
    return &ops;
}

void EnemyDeathRocket::TurnOnPreFailedDeathSound() { theLM->PlaySound(theLM->PreEnemyFailedDeathSound); }
void EnemyDeathRocket::TurnOnPostFailedDeathSound() { theLM->PlaySound(theLM->PostEnemyFailedDeathSound); }

// Each call emits 65 particles in total, 8 + 25 + 16 + 10 + 6, across the five systems.
void EnemyDeathRocket::Nuke() {
    NukeMastahPS->Emit(kNukeMastah);
    NukeChild1PS->Emit(kNukeChild1);
    NukeChild2PS->Emit(kNukeChild2);
    NukeChild3PS->Emit(kNukeChild3);
    NukeChild4PS->Emit(kNukeChild4);
}

void EnemyDeathRocket::NukeOne() { Nuke(); }
void EnemyDeathRocket::NukeSubsequent() { Nuke(); }

void EnemyDeathRocket::NukeSubsequent1() {
    StartSmoke(PlanetSmokePSGO1);
    Nuke();
}

// The smoke numbers cross over here: this blast starts smoke 3 and NukeSubsequent3 starts smoke 2.
void EnemyDeathRocket::NukeSubsequent2() {
    StartSmoke(PlanetSmokePSGO3);
    Nuke();
}

void EnemyDeathRocket::NukeSubsequent3() {
    StartSmoke(PlanetSmokePSGO2);
    Nuke();
}

// Hides the four body parts one by one; the controller is still needed for YouFailed in
// FinishCamShake.
void EnemyDeathRocket::DestroyPlayah() {
    CuteDeathPSGO->SetActive(true);
    for (GameObject* part : {thePlayahLegGO, thePlayahLeg1GO, thePlayahBodyGO, thePlayahHeadGO}) part->SetActive(false);
}

// Reports the loss first, then switches off this component's own object.
void EnemyDeathRocket::FinishCamShake() {
    thePlayah->YouFailed();
    gameObject().SetActive(false);
}

}  // namespace pt
