#include "battle/player/CoinManager.h"

#include <array>

#include "battle/player/PlayahController.h"
#include "flow/LevelManager.h"
#include "platform/Device.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/particles/ParticleSystem.h"
#include "state/PhysicsLayer.h"

namespace pt {

namespace {
// The cycle's length: the four notes, then the plain chime that starts it again.
constexpr int32_t kChimesPerCycle = 5;
constexpr int kPickUpPulseMs = 5;
}  // namespace

void CoinManager::Reflect(FieldVisitor& v) {
    v.Field("additionalAmtPlusOne", additionalAmtPlusOne);
    v.Field("coinSoundInt", coinSoundInt);
    v.Ref("thePlayah", thePlayah);
    v.Ref("theLM", theLM);
}

void CoinManager::OnParticleCollision(GameObject& other) {
    // Coins touching anything but the collector are not picked up.
    if (other.layer != kCollectorLayer) return;
    // A silent pick-up leaves the chime cycle where it was.
    if (theLM->SoundOn()) PlayPickUpSound();
    theLM->Pulse(kPickUpPulseMs);
    thePlayah->totalCoinCollected += Int128(additionalAmtPlusOne);
    if (ReceivedCoinEffectPS != nullptr) ReceivedCoinEffectPS->Play();
}

void CoinManager::PlayPickUpSound() {
    const std::array<AudioSource*, 4> notes = {theLM->coinLoot1Sound, theLM->coinLoot2Sound, theLM->coinLoot3Sound,
                                               theLM->coinLoot4Sound};
    AudioSource* sound = nullptr;
    if (coinSoundInt + 1 < kChimesPerCycle) {
        sound = notes[static_cast<std::size_t>(coinSoundInt)];
        ++coinSoundInt;
    } else {
        coinSoundInt = 0;
        sound = theLM->coinLootSound;
    }
    theLM->PlaySound(sound);
}

}  // namespace pt
