/*
 * Adds all playing voices into one float buffer, applies the master volume and limits the sum. A
 * voice reads its clip through a pointer and keeps a fractional position, which moves on by its
 * pitch for each output sample.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/SoundSynth.h"

namespace pt {

VoiceId AudioMixer::Play(const AudioClip& clip, float pitch, float volume, bool loop) {
    if (clip.samples.empty()) return {};
    Voice voice{&clip, 0.0, static_cast<double>(std::max(pitch, kMinPitch)), std::max(volume, 0.0f), loop};
    return voices_.Add(voice, loop);
}

void AudioMixer::Stop(VoiceId voice) { voices_.Remove(voice); }

bool AudioMixer::IsPlaying(VoiceId voice) const { return voices_.Find(voice) != nullptr; }

void AudioMixer::StopAll() { voices_.Clear(); }

void AudioMixer::SetMasterVolume(float volume) { masterVolume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioMixer::Mix(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    voices_.RetainIf([out](Voice& voice) { return MixVoice(voice, out); });
    for (float& s : out) s = SoftLimit(s * masterVolume_);
}

bool AudioMixer::MixVoice(Voice& voice, std::span<float> out) {
    const std::vector<std::int16_t>& samples = voice.clip->samples;
    const std::size_t count = samples.size();
    const double length = static_cast<double>(count);
    // Interpolated in the clip's 16-bit steps, then scaled to full scale once.
    const float gain = voice.volume / AudioClip::kFullScale;
    for (float& s : out) {
        if (voice.position >= length) {
            if (!voice.loop) return false;
            // The fraction past the end is kept so that loops stay in time: with 100 samples,
            // position 101.5 goes on at 1.5. The remainder also covers a step longer than the
            // clip.
            voice.position = std::fmod(voice.position, length);
        }
        const auto i = static_cast<std::size_t>(voice.position);
        const float frac = static_cast<float>(voice.position - static_cast<double>(i));
        // Past the last sample a one-shot fades into silence and a loop into its start.
        const auto here = static_cast<float>(samples[i]);
        const float next = i + 1 < count ? static_cast<float>(samples[i + 1]) : (voice.loop ? static_cast<float>(samples[0]) : 0.0f);
        // Between samples 100 and 200 at frac 0.25 this adds 125 times the gain.
        s += gain * (here + (next - here) * frac);
        voice.position += voice.rate;
    }
    // A one-shot that ends exactly with the buffer is dropped now, not at the next mix.
    return voice.loop || voice.position < length;
}

}  // namespace pt
