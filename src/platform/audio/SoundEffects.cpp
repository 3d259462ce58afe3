#include "platform/audio/SoundEffects.h"

#include <array>
#include <initializer_list>

#include "platform/audio/SoundSynth.h"

namespace pt {
namespace {

// Loudness by kind: clicks and swooshes sit under the fanfares and the explosions.
constexpr float kClickLevel = 0.6f;
constexpr float kMenuLevel = 0.7f;
constexpr float kImpactLevel = 0.85f;

// The coin pick-up cycle climbs a major pentatonic (B5, C#6, D#6, F#6, G#6): five quick
// pick-ups sound like a little run rather than one repeated beep.
constexpr std::array<float, 5> kCoinChimeNotes = {83.0f, 85.0f, 87.0f, 90.0f, 92.0f};
// A coin is two notes, the second a fourth above the first.
constexpr float kCoinSecondNoteRatio = 4.0f / 3.0f;

Samples Tone(Waveform wave, Sweep hz, float seconds, float decaySeconds, float duty = 0.5f) {
    Samples s = Oscillator({.wave = wave, .hz = hz, .seconds = seconds, .duty = duty});
    ApplyExpDecay(s, 0.002f, decaySeconds);
    return s;
}

Samples Blip(Sweep hz, float seconds) {
    Samples s = Tone(Waveform::Square, hz, seconds, seconds / 3.0f);
    LowPass(s, Steady(6000.0f));
    return s;
}

// Notes one after another, each ringing on under the next.
Samples Arpeggio(std::initializer_list<float> notes, float stepSeconds, float ringSeconds,
                 Waveform wave, float duty = 0.5f) {
    Samples out;
    std::size_t at = 0;
    for (float note : notes) {
        const Sweep hz = Steady(NoteHz(note));
        MixInto(out, Tone(wave, hz, stepSeconds + ringSeconds, ringSeconds / 2.0f, duty), at, 1.0f);
        at += SampleCount(stepSeconds);
    }
    LowPass(out, Steady(7000.0f));
    return out;
}

Samples Chord(std::initializer_list<float> notes, float seconds, Waveform wave, float duty = 0.5f) {
    Samples out;
    for (float note : notes) {
        MixInto(out, Tone(wave, Steady(NoteHz(note)), seconds, seconds / 3.0f, duty), 0, 1.0f);
    }
    LowPass(out, Steady(6000.0f));
    return out;
}

Samples Then(Samples first, const Samples& second, float atSeconds, float gain = 1.0f) {
    MixInto(first, second, SampleCount(atSeconds), gain);
    return first;
}

// Filtered noise that swells to `peakAt` (a fraction of its length) and dies away while its
// brightness follows `cutoffHz`: rising cutoffs read as "in", falling ones as "away".
Samples Swoosh(Sweep cutoffHz, float seconds, float peakAt, std::uint32_t seed) {
    Samples s = Oscillator({.wave = Waveform::Noise, .hz = Steady(kSampleRate), .seconds = seconds,
                            .seed = seed});
    LowPass(s, cutoffHz);
    LowPass(s, cutoffHz);
    HighPass(s, Steady(250.0f));
    ApplyAdsr(s, {.attack = seconds * peakAt, .decay = seconds * (1.0f - peakAt), .sustain = 0.0f,
                  .release = 0.01f});
    return s;
}

Samples CoinChime(std::size_t step) {
    const float hz = NoteHz(kCoinChimeNotes[step]);
    Samples first = Tone(Waveform::Square, Steady(hz), 0.07f, 0.2f);
    Samples second = Tone(Waveform::Square, Steady(hz * kCoinSecondNoteRatio), 0.3f, 0.09f);
    Samples s = Then(std::move(first), second, 0.06f);
    LowPass(s, Steady(5000.0f));
    return s;
}

// A rising major arpeggio that lands on a held chord an octave up.
Samples Fanfare(float root, float stepSeconds, float chordSeconds) {
    Samples run = Arpeggio({root, root + 4, root + 7, root + 12}, stepSeconds, 0.08f, Waveform::Square);
    Samples chord = Chord({root + 12, root + 16, root + 19}, chordSeconds, Waveform::Square, 0.25f);
    return Then(std::move(run), chord, 4.0f * stepSeconds);
}

// A two-octave run, a bright chord and a bass note under it: the big reward sound.
Samples Triumph(float root) {
    Samples run = Arpeggio({root, root + 4, root + 7, root + 12, root + 16, root + 19, root + 24},
                           0.05f, 0.1f, Waveform::Square, 0.25f);
    Samples chord = Chord({root + 12, root + 16, root + 19, root + 24}, 0.7f, Waveform::Square);
    Samples bass = Tone(Waveform::Triangle, Steady(NoteHz(root - 12)), 0.7f, 0.3f);
    return Then(Then(std::move(run), chord, 0.35f, 0.8f), bass, 0.35f);
}

// A pitch-dropping body for weight and a short noise burst for the smack.
Samples Hit(Waveform body, Sweep hz, float seconds) {
    Samples s = Tone(body, hz, seconds, seconds / 3.0f);
    LowPass(s, Steady(3000.0f));
    Samples smack = Oscillator({.wave = Waveform::Noise, .hz = Steady(kSampleRate), .seconds = 0.04f, .seed = 7});
    ApplyExpDecay(smack, 0.001f, 0.012f);
    LowPass(smack, Steady(4000.0f));
    return Then(std::move(s), smack, 0.0f, 0.6f);
}

// Rumbling noise whose brightness falls as it dies, over a sub-bass boom.
Samples Explosion(float seconds, Sweep cutoffHz, Sweep boomHz, float decaySeconds, std::uint32_t seed) {
    Samples s = Oscillator({.wave = Waveform::Noise, .hz = Steady(kSampleRate), .seconds = seconds, .seed = seed});
    LowPass(s, cutoffHz);
    Samples crackle = Oscillator({.wave = Waveform::Noise, .hz = Sweep{2000.0f, 300.0f}, .seconds = seconds,
                                  .seed = seed + 1});
    LowPass(crackle, cutoffHz);
    MixInto(s, crackle, 0, 0.5f);
    ApplyExpDecay(s, 0.003f, decaySeconds);
    Samples boom = Tone(Waveform::Sine, boomHz, seconds, decaySeconds);
    return Then(std::move(s), boom, 0.0f, 1.2f);
}

// Inharmonic partials (the modes of a struck bar) with the higher ones dying first.
Samples Clang(float hz) {
    struct Partial { float ratio, gain, decay; };
    constexpr std::array<Partial, 4> kPartials = {{
        {1.0f, 1.0f, 0.30f}, {2.76f, 0.6f, 0.18f}, {5.40f, 0.4f, 0.10f}, {8.93f, 0.25f, 0.06f}}};
    Samples s;
    for (const Partial& p : kPartials) {
        MixInto(s, Tone(Waveform::Sine, Steady(hz * p.ratio), 0.6f, p.decay), 0, p.gain);
    }
    Samples tick = Oscillator({.wave = Waveform::Noise, .hz = Steady(kSampleRate), .seconds = 0.015f, .seed = 5});
    ApplyExpDecay(tick, 0.0005f, 0.004f);
    HighPass(tick, Steady(2000.0f));
    return Then(std::move(s), tick, 0.0f, 0.8f);
}

// The enemy charging up before it blows: a whine climbing over a rumble, wobbling faster.
Samples Charge(float seconds) {
    Samples whine = Oscillator({.wave = Waveform::Triangle, .hz = Sweep{150.0f, 900.0f}, .seconds = seconds});
    ApplyTremolo(whine, Sweep{4.0f, 24.0f}, 0.5f);
    Samples rumble = Oscillator({.wave = Waveform::Noise, .hz = Steady(300.0f), .seconds = seconds, .seed = 17});
    LowPass(rumble, Steady(500.0f));
    Samples s = Then(std::move(whine), rumble, 0.0f, 0.8f);
    ApplyAdsr(s, {.attack = seconds * 0.9f, .decay = 0.01f, .sustain = 1.0f, .release = 0.1f});
    return s;
}

// A rocket lighting up: grainy noise getting brighter, with an engine tone rising under it.
Samples Ignition(float seconds) {
    Samples s = Oscillator({.wave = Waveform::Noise, .hz = Sweep{800.0f, 3000.0f}, .seconds = seconds, .seed = 23});
    LowPass(s, Sweep{600.0f, 2500.0f});
    Samples tone = Oscillator({.wave = Waveform::Triangle, .hz = Sweep{200.0f, 600.0f}, .seconds = seconds});
    s = Then(std::move(s), tone, 0.0f, 0.4f);
    ApplyAdsr(s, {.attack = 0.2f, .decay = 0.01f, .sustain = 0.9f, .release = 0.2f});
    return s;
}

Samples GiftCoins() {
    Samples out;
    for (std::size_t step = 0; step < kCoinChimeNotes.size(); ++step) {
        MixInto(out, CoinChime(step), SampleCount(0.06f * static_cast<float>(step)), 1.0f);
    }
    return out;
}

Samples LogoWhoosh() {
    Samples tone = Oscillator({.wave = Waveform::Sine, .hz = Sweep{180.0f, 700.0f}, .seconds = 0.9f});
    ApplyAdsr(tone, {.attack = 0.35f, .decay = 0.5f, .sustain = 0.0f, .release = 0.05f});
    return Then(Swoosh(Sweep{300.0f, 2500.0f}, 0.9f, 0.45f, 31), tone, 0.0f, 0.5f);
}

struct Recipe {
    const char* name;
    float level;
    Samples (*build)();
};

const Recipe kRecipes[] = {
    {"normalButtClick", kClickLevel, [] { return Blip(Sweep{1500.0f, 1000.0f}, 0.045f); }},
    {"equip", kMenuLevel, [] { return Arpeggio({76, 83}, 0.06f, 0.1f, Waveform::Square, 0.25f); }},
    {"unEquip", kMenuLevel, [] { return Arpeggio({83, 76}, 0.06f, 0.1f, Waveform::Square, 0.25f); }},
    {"upgradingWeap", kMenuLevel,
     [] {
         Samples rise = Tone(Waveform::Triangle, Sweep{300.0f, 1200.0f}, 0.2f, 0.1f);
         return Then(Arpeggio({72, 76, 79, 84}, 0.045f, 0.12f, Waveform::Square, 0.25f), rise, 0.0f, 0.4f);
     }},
    {"resetingGem", kMenuLevel,
     [] {
         Samples s = Oscillator({.wave = Waveform::Triangle, .hz = Sweep{1400.0f, 250.0f}, .seconds = 0.45f});
         ApplyTremolo(s, Steady(18.0f), 0.6f);
         ApplyAdsr(s, {.attack = 0.01f, .decay = 0.1f, .sustain = 0.8f, .release = 0.15f});
         return s;
     }},
    {"resetGemSuccess", kMenuLevel, [] { return Arpeggio({84, 88, 91, 96}, 0.06f, 0.4f, Waveform::Triangle); }},
    {"bottomMenuSkillMaxxed", kMenuLevel,
     [] {
         Samples rise = Oscillator({.wave = Waveform::Square, .hz = Sweep{300.0f, 1500.0f}, .seconds = 0.18f});
         ApplyAdsr(rise, {.attack = 0.01f, .decay = 0.1f, .sustain = 0.6f, .release = 0.02f});
         return Then(std::move(rise), Chord({84, 88, 91}, 0.4f, Waveform::Square, 0.125f), 0.18f);
     }},
    {"additionalCoinAmtFreeGift", kMenuLevel, GiftCoins},
    {"freeGiftMenuSwoosh", kMenuLevel, [] { return Swoosh(Sweep{500.0f, 4000.0f}, 0.35f, 0.6f, 11); }},
    {"postBattleMenuSwoosh", kMenuLevel, [] { return Swoosh(Sweep{3500.0f, 600.0f}, 0.3f, 0.3f, 12); }},
    {"topMenuSwoosh", kMenuLevel, [] { return Swoosh(Sweep{2500.0f, 900.0f}, 0.22f, 0.35f, 13); }},
    {"coinShopSwoosh", kMenuLevel, [] { return Swoosh(Sweep{700.0f, 3000.0f}, 0.26f, 0.5f, 14); }},
    {"preBattleSwoosh", kMenuLevel, [] { return Swoosh(Sweep{400.0f, 3000.0f}, 0.55f, 0.7f, 15); }},
    {"postBattleSwoosh", kMenuLevel, [] { return Swoosh(Sweep{3000.0f, 300.0f}, 0.5f, 0.25f, 16); }},
    {"unlockingWeap", kMenuLevel, [] { return Fanfare(67, 0.08f, 0.6f); }},
    {"unlockingWeapSkill", kMenuLevel, [] { return Fanfare(69, 0.07f, 0.5f); }},
    {"unlockingBonusSkill", kMenuLevel, [] { return Fanfare(65, 0.07f, 0.5f); }},
    {"masteredWeapSkill", kMenuLevel, [] { return Triumph(72); }},
    {"masteredBonusSkill", kMenuLevel, [] { return Triumph(70); }},
    // The game plays every throw at a random pitch from 1 to 1.2, so one whoosh covers them all.
    {"weapahnThrow", kMenuLevel, [] { return Swoosh(Sweep{800.0f, 3000.0f}, 0.16f, 0.4f, 21); }},
    {"enemyHitNormal", kImpactLevel, [] { return Hit(Waveform::Sine, Sweep{240.0f, 60.0f}, 0.14f); }},
    {"enemyHitCritical", kImpactLevel,
     [] {
         Samples crack = Blip(Sweep{3000.0f, 1500.0f}, 0.03f);
         return Then(Hit(Waveform::Square, Sweep{500.0f, 70.0f}, 0.22f), crack, 0.0f, 0.5f);
     }},
    // Three seconds: the death sequence stops it at 2.95 s, on the big blast.
    {"PreEnemySuccessDeath", kImpactLevel, [] { return Charge(3.0f); }},
    {"PostEnemySuccessDeath", kImpactLevel,
     [] { return Explosion(1.8f, Sweep{4000.0f, 120.0f}, Sweep{90.0f, 30.0f}, 0.45f, 41); }},
    {"PreEnemyFailedDeath", kImpactLevel, [] { return Ignition(1.5f); }},
    {"PostEnemyFailedDeath", kImpactLevel,
     [] { return Explosion(1.2f, Sweep{2500.0f, 150.0f}, Sweep{70.0f, 35.0f}, 0.3f, 43); }},
    {"hitMetal", kImpactLevel, [] { return Clang(620.0f); }},
    {"coinLoot1", kMenuLevel, [] { return CoinChime(0); }},
    {"coinLoot2", kMenuLevel, [] { return CoinChime(1); }},
    {"coinLoot3", kMenuLevel, [] { return CoinChime(2); }},
    {"coinLoot4", kMenuLevel, [] { return CoinChime(3); }},
    {"coinLoot", kMenuLevel, [] { return CoinChime(4); }},
    {"coinPurchaseSuccess", kMenuLevel,
     [] {
         Samples sparkle = Arpeggio({84, 88, 91, 96}, 0.04f, 0.2f, Waveform::Square, 0.25f);
         return Then(Then(CoinChime(0), CoinChime(4), 0.08f), sparkle, 0.16f, 0.6f);
     }},
    {"fooosh", kMenuLevel, LogoWhoosh},
};

}  // namespace

std::vector<AudioClip> BuildSoundEffects() {
    std::vector<AudioClip> clips;
    clips.reserve(std::size(kRecipes));
    for (const Recipe& recipe : kRecipes) {
        Samples samples = recipe.build();
        Normalise(samples, recipe.level);
        clips.emplace_back(recipe.name, samples);
    }
    return clips;
}

}  // namespace pt
