#pragma once
// A sound the game plays by name: a clip, its pitch, volume and whether it loops.
// Music objects are looping sources that play while they are shown (playOnEnable);
// every source stops when it is disabled or its object hidden. A disabled source plays
// nothing: the sound setting turns the game's shared sound sources off that way.
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/audio/AudioBackend.h"

namespace pt {

class ClipLibrary;

// Where sources play and where they find their clips; the scene hands one to each
// source (it must outlive them).
struct AudioContext {
    AudioBackend* backend = nullptr;
    const ClipLibrary* library = nullptr;
};

class AudioSource final : public Component {
public:
    // Its sound stops with it: the clip it holds may go with it.
    ~AudioSource() override { Stop(); }
    std::string_view TypeName() const override { return "AudioSource"; }
    void Reflect(FieldVisitor& v) override;

    std::string clip;  // a name from the clip library
    // Read when a play starts (a playing sound keeps the pitch it started with).
    float pitch = 1.0f;
    float volume = 1.0f;
    bool loop = false;
    bool playOnEnable = false;
    AudioContext* audio = nullptr;

    // Starts the clip from its beginning (cutting off this source's sound if it is still
    // playing); nothing when the source is disabled, its object hidden, or the clip unknown.
    void Play();
    void Stop();
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    VoiceId voice_;
    std::shared_ptr<const AudioClip> held_;  // the clip voice_ plays, kept alive until it is stopped
};

}  // namespace pt
