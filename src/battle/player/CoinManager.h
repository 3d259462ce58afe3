#pragma once
// Counts the coins picked up in a battle. It sits on the coin particle effect, whose
// coins home in on the collector: each coin that reaches it adds what one pick-up is
// worth to the battle's coins, with a chime from a cycle of five and a short pulse.
// The player controller sets the worth at every battle set-up and doubles it for the
// Zeplo car's reward.
#include <cstdint>

#include "platform/Component.h"

namespace pt {

class PlayahController;
class LevelManager;
class ParticleSystem;

class CoinManager : public Component {
public:
    std::string_view TypeName() const override { return "CoinManager"; }
    void Reflect(FieldVisitor& v) override;

    void OnParticleCollision(GameObject& other) override;

    // --- scene references ---
    PlayahController* thePlayah = nullptr;
    LevelManager* theLM = nullptr;
    // The sparkle at the collector, played at each pick-up.
    ParticleSystem* ReceivedCoinEffectPS = nullptr;

    // Coins one pick-up is worth.
    int32_t additionalAmtPlusOne = 0;
    // Where the pick-up chimes are in their cycle: four rising notes, then the plain one.
    int32_t coinSoundInt = 0;

private:
    void PlayPickUpSound();
};

}  // namespace pt
