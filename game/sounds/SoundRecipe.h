#pragma once
// How one of the game's sounds is made: layers of oscillators and noise, each with its own
// pitch sweep, envelope and filters, or a drum-and-bass loop for music. The catalogue in data/
// holds one recipe per sound name; the same recipe always gives the same samples.
#include <cstdint>
#include <string>
#include <vector>

enum class Wave { Sine, Square, Saw, Triangle, Noise };
enum class FilterType { None, LowPass, HighPass, BandPass };

struct FilterSpec {
    FilterType type = FilterType::None;
    float cutoff = 1000.0f;  // Hz at the start of the layer
    float cutoffEnd = 0.0f;  // Hz at its end; 0 keeps the cutoff fixed
    float q = 0.707f;
};

// A resonance added in parallel, like a vowel's formant.
struct Formant {
    float frequency = 500.0f;
    float q = 5.0f;
    float gain = 1.0f;
};

// Plays the layer several times: claps of applause, syllables of a voice, steps of a rattle.
struct Repeat {
    int count = 1;
    float interval = 0.1f;     // seconds between starts
    float timeJitter = 0.0f;   // +- seconds added to each start
    float pitchJitter = 0.0f;  // +- fraction of the frequency
    float gainJitter = 0.0f;   // +- fraction of the gain
};

struct SoundLayer {
    Wave wave = Wave::Sine;
    float frequency = 440.0f;
    float frequencyEnd = 0.0f;  // 0 keeps the pitch; the sweep is exponential
    float gain = 1.0f;
    float start = 0.0f;  // seconds into the clip
    float attack = 0.002f;
    float hold = 0.0f;
    float decay = 0.1f;   // seconds of the exponential fall after attack and hold
    float length = 0.0f;  // seconds the layer sounds; 0 = attack + hold + 5 x decay
    float vibratoRate = 0.0f;
    float vibratoDepth = 0.0f;  // fraction of the frequency
    float tremoloRate = 0.0f;
    float tremoloDepth = 0.0f;  // 0..1
    FilterSpec filter;
    std::vector<Formant> formants;
    Repeat repeat;
};

// Sixteen steps a bar; a pattern string marks hits with 'x' (accent 'X') and rests with '.'.
struct MusicTrack {
    float bpm = 120.0f;
    int bars = 4;
    std::string kick;
    std::string snare;
    std::string hat;
    std::vector<int> bassNotes;  // MIDI note per step, -1 = rest, cycling over the loop
    float bassCutoff = 900.0f;
    std::vector<int> leadNotes;  // MIDI note per step, -1 = rest
    float kickGain = 0.9f, snareGain = 0.5f, hatGain = 0.2f, bassGain = 0.5f, leadGain = 0.25f;
};

struct SoundRecipe {
    std::string name;
    float duration = 0.5f;  // seconds; a music loop's length comes from its tempo and bars
    std::uint32_t seed = 1;
    float peak = 0.9f;  // the finished clip is scaled so its loudest sample is this
    bool music = false;
    std::vector<SoundLayer> layers;
    MusicTrack musicTrack;
};
