#pragma once
// The enemy's rocket, shown when the player has run out of ammunition: its animation
// calls these operations along the strike (sounds, a series of nuclear blasts, smoke
// rising from the planet, the hero blown apart) and, last, hands over to the player's
// failure ending and hides the rocket.
#include "platform/Component.h"

namespace pt {

class LevelManager;
class PlayahController;
class ParticleSystem;
class AudioSource;

class EnemyDeathRocket : public Component {
public:
    std::string_view TypeName() const override { return "EnemyDeathRocket"; }
    const OperationTable* Ops() const override;

    void TurnOnPreFailedDeathSound();
    void TurnOnPostFailedDeathSound();
    void NukeOne();
    void NukeSubsequent1();
    void NukeSubsequent();
    void NukeSubsequent2();
    void NukeSubsequent3();
    void DestroyPlayah();
    // The strike's last event: the enemy drops and climbs away, the rocket hides.
    void FinishCamShake();

    // --- scene references ---
    LevelManager* theLM = nullptr;
    PlayahController* thePlayah = nullptr;
    GameObject* thePlayahLegGO = nullptr;
    GameObject* thePlayahLeg1GO = nullptr;
    GameObject* thePlayahBodyGO = nullptr;
    GameObject* thePlayahHeadGO = nullptr;
    // The hero's destruction effect.
    GameObject* CuteDeathPSGO = nullptr;
    ParticleSystem* NukeMastahPS = nullptr;
    ParticleSystem* NukeChild1PS = nullptr;
    ParticleSystem* NukeChild2PS = nullptr;
    ParticleSystem* NukeChild3PS = nullptr;
    ParticleSystem* NukeChild4PS = nullptr;
    // Smoke rising from the ruins until the next battle (the flow manager stops it).
    GameObject* PlanetSmokePSGO1 = nullptr;
    GameObject* PlanetSmokePSGO2 = nullptr;
    GameObject* PlanetSmokePSGO3 = nullptr;

private:
    void Nuke();
};

}  // namespace pt
