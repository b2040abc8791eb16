#pragma once
// Turns a recipe into a clip. Deterministic: the same recipe and rate give the same samples.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/sounds/SoundRecipe.h"

constexpr int kSynthSampleRate = 44100;

std::vector<float> renderSamples(const SoundRecipe& recipe, int sampleRate = kSynthSampleRate);
engine::AudioClipPtr synthesize(const SoundRecipe& recipe, int sampleRate = kSynthSampleRate);

// Seconds a music loop lasts: its bars of four beats at its tempo.
float musicLoopSeconds(const MusicTrack& track);
