#include "platform/audio/MusicLoops.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <map>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/audio/SoundSynth.h"

namespace pt {
namespace {

// Music sits under the sound effects, which are normalised louder.
constexpr float kMusicLevel = 0.5f;
constexpr int kStepsPerBeat = 4;  // patterns are written in sixteenth notes

struct Instrument {
    Waveform wave = Waveform::Square;
    float duty = 0.5f;
    Adsr adsr;
    float gate = 0.9f;  // the part of a note's steps that sounds, release included
    float lowPassHz = 8000.0f;
    float gain = 1.0f;
};

// A melodic line: one whitespace-separated token per step, a note name with its octave
// ("C4", "F#3", "Bb1") starts a note, "-" holds it and "." is a rest.
struct Line {
    const char* steps;
    Instrument instrument;
};

// A drum lane: one character per step, "x" hits and "." rests (spaces are ignored).
struct Drums {
    const char* kick;
    const char* snare;
    const char* hat;
    float kickGain, snareGain, hatGain;
};

struct SongDef {
    const char* name;
    float bpm;
    Line bass;
    Line lead;
    Drums drums;
};

struct Note {
    int step;
    int steps;
    float midi;
};

float ParseNoteName(std::string_view token) {
    constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (token.empty() || token[0] < 'A' || token[0] > 'G') {
        throw std::logic_error("bad note in music pattern: " + std::string(token));
    }
    int semitone = kSemitones[token[0] - 'A'];
    std::size_t i = 1;
    if (i < token.size() && token[i] == '#') { ++semitone; ++i; }
    else if (i < token.size() && token[i] == 'b') { --semitone; ++i; }
    const int octave = std::stoi(std::string(token.substr(i)));
    return static_cast<float>(12 * (octave + 1) + semitone);
}

// Returns the notes and sets `length` to the pattern's number of steps.
std::vector<Note> ParseLine(const char* steps, int& length) {
    std::vector<Note> notes;
    std::istringstream in(steps);
    std::string token;
    length = 0;
    bool holding = false;
    while (in >> token) {
        if (token == "-") {
            if (!holding) throw std::logic_error("music pattern holds a note it never started");
            ++notes.back().steps;
        } else if (token == ".") {
            holding = false;
        } else {
            notes.push_back({length, 1, ParseNoteName(token)});
            holding = true;
        }
        ++length;
    }
    return notes;
}

std::vector<int> ParseDrums(const char* lane, int& length) {
    std::vector<int> hits;
    length = 0;
    for (const char* c = lane; *c != '\0'; ++c) {
        if (*c == ' ') continue;
        if (*c == 'x') hits.push_back(length);
        ++length;
    }
    return hits;
}

Samples Kick() {
    Samples s = Oscillator({.wave = Waveform::Sine, .hz = Sweep{150.0f, 45.0f}, .seconds = 0.15f});
    ApplyExpDecay(s, 0.001f, 0.05f);
    return s;
}

Samples Snare() {
    Samples s = Oscillator({.wave = Waveform::Noise, .hz = Steady(kSampleRate), .seconds = 0.12f, .seed = 3});
    LowPass(s, Steady(6000.0f));
    HighPass(s, Steady(200.0f));
    Samples body = Oscillator({.wave = Waveform::Triangle, .hz = Steady(180.0f), .seconds = 0.12f});
    MixInto(s, body, 0, 0.5f);
    ApplyExpDecay(s, 0.001f, 0.04f);
    return s;
}

Samples Hat() {
    Samples s = Oscillator({.wave = Waveform::Noise, .hz = Steady(kSampleRate), .seconds = 0.04f, .seed = 9});
    HighPass(s, Steady(7000.0f));
    ApplyExpDecay(s, 0.0005f, 0.012f);
    return s;
}

// Sixteenth notes of a whole number of samples, so the loop is exactly its bars long.
std::size_t StepSamples(float bpm) {
    return static_cast<std::size_t>(std::lround(static_cast<float>(kSampleRate) * 60.0f / bpm / kStepsPerBeat));
}

void AddLine(std::span<float> loop, std::size_t stepSamples, const Line& line) {
    int length = 0;
    const std::vector<Note> notes = ParseLine(line.steps, length);
    const std::size_t steps = loop.size() / stepSamples;
    const float stepSeconds = static_cast<float>(stepSamples) / static_cast<float>(kSampleRate);
    const Instrument& in = line.instrument;
    // Songs repeat their notes a lot: each pitch and length is rendered once.
    std::map<std::pair<float, int>, Samples> rendered;
    for (const Note& note : notes) {
        Samples& s = rendered[{note.midi, note.steps}];
        if (s.empty()) {
            s = Oscillator({.wave = in.wave, .hz = Steady(NoteHz(note.midi)),
                            .seconds = static_cast<float>(note.steps) * stepSeconds * in.gate,
                            .duty = in.duty});
            ApplyAdsr(s, in.adsr);
            LowPass(s, Steady(in.lowPassHz));
        }
        for (std::size_t at = static_cast<std::size_t>(note.step); at < steps; at += static_cast<std::size_t>(length)) {
            MixIntoLoop(loop, s, at * stepSamples, in.gain);
        }
    }
}

void AddDrum(std::span<float> loop, std::size_t stepSamples, const char* lane, const Samples& hit, float gain) {
    int length = 0;
    const std::vector<int> hits = ParseDrums(lane, length);
    const std::size_t steps = loop.size() / stepSamples;
    for (int step : hits) {
        for (std::size_t at = static_cast<std::size_t>(step); at < steps; at += static_cast<std::size_t>(length)) {
            MixIntoLoop(loop, hit, at * stepSamples, gain);
        }
    }
}

// The loop is as long as its longest lane; shorter lanes repeat, and must fit a whole
// number of times.
int LoopSteps(const SongDef& song) {
    int lengths[5] = {};
    ParseLine(song.bass.steps, lengths[0]);
    ParseLine(song.lead.steps, lengths[1]);
    ParseDrums(song.drums.kick, lengths[2]);
    ParseDrums(song.drums.snare, lengths[3]);
    ParseDrums(song.drums.hat, lengths[4]);
    const int steps = *std::max_element(std::begin(lengths), std::end(lengths));
    for (int length : lengths) {
        if (length == 0 || steps % length != 0) {
            throw std::logic_error(std::string("music lanes do not repeat evenly in ") + song.name);
        }
    }
    return steps;
}

Samples RenderSong(const SongDef& song) {
    const std::size_t stepSamples = StepSamples(song.bpm);
    Samples loop(static_cast<std::size_t>(LoopSteps(song)) * stepSamples, 0.0f);
    AddLine(loop, stepSamples, song.bass);
    AddLine(loop, stepSamples, song.lead);
    AddDrum(loop, stepSamples, song.drums.kick, Kick(), song.drums.kickGain);
    AddDrum(loop, stepSamples, song.drums.snare, Snare(), song.drums.snareGain);
    AddDrum(loop, stepSamples, song.drums.hat, Hat(), song.drums.hatGain);
    Normalise(loop, kMusicLevel);
    return loop;
}

constexpr Adsr kPluck{.attack = 0.004f, .decay = 0.08f, .sustain = 0.6f, .release = 0.03f};
constexpr Adsr kSoftLead{.attack = 0.02f, .decay = 0.15f, .sustain = 0.5f, .release = 0.08f};
constexpr Adsr kSharpLead{.attack = 0.004f, .decay = 0.1f, .sustain = 0.6f, .release = 0.05f};
constexpr Adsr kStab{.attack = 0.002f, .decay = 0.04f, .sustain = 0.5f, .release = 0.01f};

// Calm: C, Am, F, G at a slow walk, a soft pulse lead over a round triangle bass.
const SongDef kMenu{
    "musicMenu", 96.0f,
    {"C3 - - - - - - - G2 - - - - - - - "
     "A2 - - - - - - - E3 - - - - - - - "
     "F2 - - - - - - - C3 - - - - - - - "
     "G2 - - - - - - - D3 - - - B2 - - - ",
     {.wave = Waveform::Triangle, .adsr = kPluck, .lowPassHz = 3000.0f, .gain = 0.6f}},
    {"E5 - - G5 - - C6 - B5 - G5 - E5 - - - "
     "A5 - - E5 - - C5 - D5 - E5 - - - . . "
     "F5 - - A5 - - C6 - A5 - G5 - F5 - - - "
     "D5 - - G5 - - B5 - A5 - G5 - - - . . ",
     {.wave = Waveform::Square, .duty = 0.25f, .adsr = kSoftLead, .lowPassHz = 2500.0f, .gain = 0.25f}},
    {"x... .... x... ....", ".... x... .... x...", "..x. ..x. ..x. ..x.", 0.5f, 0.12f, 0.06f}};

// Upbeat: A minor at a run, bouncing octave bass, snare on two and four.
const SongDef kFight{
    "musicFight", 140.0f,
    {"A2 - A3 - A2 - A3 - A2 - A3 - A2 - A3 - "
     "F2 - F3 - F2 - F3 - F2 - F3 - F2 - F3 - "
     "C3 - C4 - C3 - C4 - C3 - C4 - C3 - C4 - "
     "G2 - G3 - G2 - G3 - G2 - G3 - G2 - G3 - "
     "A2 - A3 - A2 - A3 - A2 - A3 - A2 - A3 - "
     "F2 - F3 - F2 - F3 - F2 - F3 - F2 - F3 - "
     "G2 - G3 - G2 - G3 - G2 - G3 - G2 - G3 - "
     "E2 - E3 - E2 - E3 - E2 - E3 - E2 - E3 - ",
     {.wave = Waveform::Triangle, .adsr = kPluck, .gate = 0.8f, .lowPassHz = 4000.0f, .gain = 0.6f}},
    {"A4 - C5 - E5 - A5 - G5 - E5 - C5 - E5 - "
     "F5 - - - E5 - C5 - A4 - C5 - F5 - - - "
     "E5 - G5 - C6 - - - B5 - G5 - E5 - G5 - "
     "D5 - - - B4 - D5 - G5 - - - . . . . "
     "A5 - G5 - E5 - A5 - C6 - B5 - A5 - E5 - "
     "F5 - A5 - C6 - - - A5 - F5 - C5 - F5 - "
     "G5 - - - B5 - D6 - B5 - G5 - D5 - G5 - "
     "G#5 - - - E5 - - - B4 - - - . . . . ",
     {.wave = Waveform::Square, .adsr = kSharpLead, .lowPassHz = 4000.0f, .gain = 0.22f}},
    {"x... .... x.x. ....", ".... x... .... x...", "x.x. x.x. x.x. x.x.", 0.7f, 0.35f, 0.1f}};

// Darker and faster: D minor with a flat-side turn (Bb, Eb) back to A, a driving saw bass
// in sixteenths, a thin, nasal lead and four on the floor.
const SongDef kBoss{
    "musicBoss", 168.0f,
    {"D2 D2 D3 D2 D2 D3 D2 D2 D3 D2 D2 D3 D2 D2 C3 D3 "
     "D2 D2 D3 D2 D2 D3 D2 D2 D3 D2 D2 D3 D2 D2 C3 D3 "
     "Bb1 Bb1 Bb2 Bb1 Bb1 Bb2 Bb1 Bb1 Bb2 Bb1 Bb1 Bb2 Bb1 Bb1 A2 Bb2 "
     "A1 A1 A2 A1 A1 A2 A1 A1 A2 A1 A1 A2 A1 A1 G2 A2 "
     "D2 D2 D3 D2 D2 D3 D2 D2 D3 D2 D2 D3 D2 D2 C3 D3 "
     "D2 D2 D3 D2 D2 D3 D2 D2 D3 D2 D2 D3 D2 D2 C3 D3 "
     "Eb2 Eb2 Eb3 Eb2 Eb2 Eb3 Eb2 Eb2 Eb3 Eb2 Eb2 Eb3 Eb2 Eb2 D3 Eb3 "
     "A1 A1 A2 A1 A1 A2 A1 A1 A2 A1 A1 A2 A1 A1 G2 A2 ",
     {.wave = Waveform::Saw, .adsr = kStab, .gate = 0.8f, .lowPassHz = 1200.0f, .gain = 0.7f}},
    {"D5 - - - A4 - - - D5 - F5 - E5 - D5 - "
     "C#5 - - - D5 - - - E5 - F5 - G5 - A5 - "
     "Bb5 - - - A5 - G5 - F5 - - - D5 - F5 - "
     "E5 - - - C#5 - - - A4 - - - . . . . "
     "D6 - - - A5 - - - F5 - A5 - D6 - C6 - "
     "Bb5 - A5 - G5 - F5 - E5 - F5 - G5 - A5 - "
     "Bb5 - - - G5 - - - Eb5 - - - G5 - Bb5 - "
     "A5 - - - G5 - F5 - E5 - - - C#5 - . . ",
     {.wave = Waveform::Square, .duty = 0.125f, .adsr = kSharpLead, .lowPassHz = 3500.0f, .gain = 0.2f}},
    {"x... x... x... x.x.", ".... x... .... x...", "xxxx xxxx xxxx xxxx", 0.8f, 0.4f, 0.06f}};

constexpr const SongDef* kSongs[] = {&kMenu, &kFight, &kBoss};

}  // namespace

std::vector<AudioClip> BuildMusicLoops() {
    // Each song on a thread of its own: they share nothing but their definitions.
    std::vector<std::future<AudioClip>> songs;
    for (const SongDef* song : kSongs)
        songs.push_back(std::async(std::launch::async, [song] { return AudioClip{song->name, RenderSong(*song)}; }));
    std::vector<AudioClip> clips;
    for (std::future<AudioClip>& song : songs) clips.push_back(song.get());
    return clips;
}

std::vector<std::string> MusicLoopNames() {
    std::vector<std::string> names;
    for (const SongDef* song : kSongs) names.emplace_back(song->name);
    return names;
}

AudioClip BuildMusicLoop(std::string_view name) {
    for (const SongDef* song : kSongs)
        if (name == song->name) return AudioClip{song->name, RenderSong(*song)};
    throw std::invalid_argument("no music loop is named " + std::string(name));
}

}  // namespace pt
