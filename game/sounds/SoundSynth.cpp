/*
 * Renders a recipe into mono samples. renderSamples sizes the buffer, then renderMusic and
 * renderLayer add their passes to it through renderPass, which runs oscillator, filter, formants
 * and envelope for each sample. The finished mix is scaled to the recipe's peak. One random
 * generator, seeded by the recipe, serves the whole render, so the order of its draws is part of
 * the result: moving a draw or a layer changes the noise that follows.
 */
#include "game/sounds/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "game/sounds/Biquad.h"
#include "game/sounds/SynthRandom.h"

namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr float kEdgeFade = 0.003f;  // seconds; keeps clip ends from clicking

// Expects a phase from 0 up to but not including 1. The triangle, for example, runs from -1 at
// phase 0 to 1 at 0.5 and back. Noise ignores the phase and draws one random value per sample.
float oscillator(Wave wave, float phase, SynthRandom& rng) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Square:
            return phase < 0.5f ? 1.0f : -1.0f;
        case Wave::Saw:
            return 2.0f * phase - 1.0f;
        case Wave::Triangle:
            return 1.0f - 4.0f * std::abs(phase - 0.5f);
        case Wave::Noise:
            return rng.signedUnit();
    }
    return 0.0f;
}

// Attack, hold, then an exponential fall. The fall is stepped sample by sample (one multiply
// instead of an exp per sample), which matters for the long crowd and music clips.
class Envelope {
  public:
    // After decay seconds the fall has reached 1/e, about 0.37, and after five decays about 0.007.
    // A decay of 0 gives a step of 0: one sample at full level, then silence.
    Envelope(const SoundLayer& l, int rate)
        : attack_(l.attack),
          holdEnd_(l.attack + l.hold),
          step_(l.decay > 0.0f ? std::exp(-1.0f / (l.decay * static_cast<float>(rate))) : 0.0f) {}

    // Attack and hold follow t, but the fall moves one step per call, whatever t is. With an
    // attack of 0 the first test fails at t = 0, so nothing is divided by zero.
    float next(float t) {
        if (t < attack_) return t / attack_;
        if (t < holdEnd_) return 1.0f;
        const float v = falling_;
        falling_ *= step_;
        if (falling_ < 1e-7f) falling_ = 0.0f;  // inaudible; and denormals are slow
        return v;
    }

  private:
    float attack_;
    float holdEnd_;
    float step_;
    float falling_ = 1.0f;
};

float layerLength(const SoundLayer& l) {
    return l.length > 0.0f ? l.length : l.attack + l.hold + 5.0f * std::max(l.decay, 0.0f);
}

float sweep(float from, float to, float progress) {
    // A zero end means no sweep, and the ratio below needs both ends positive. Going from 150 to
    // 42 Hz, halfway gives about 79 Hz, the geometric middle.
    if (to <= 0.0f || from <= 0.0f) return from;
    return from * std::pow(to / from, progress);
}

// Adds one pass of the layer starting at `startSeconds`. With `wrap` the pass continues from
// the clip's start when it runs past the end, which makes a loop seamless.
void renderPass(const SoundLayer& l, std::vector<float>& out, int rate, SynthRandom& rng,
                float startSeconds, float pitchScale, float gainScale, bool wrap) {
    const std::size_t total = out.size();
    // Wrapping takes a remainder by total, which must not be zero.
    if (total == 0) return;
    const float length = layerLength(l);
    const auto frames = static_cast<std::size_t>(length * static_cast<float>(rate));
    // Can be negative when timeJitter moves a play to before the clip's start.
    const long long first = std::llround(startSeconds * static_cast<float>(rate));
    Biquad filter(l.filter.type, static_cast<float>(rate));
    filter.setCutoff(l.filter.cutoff, l.filter.q);
    std::vector<Biquad> formants;
    for (const Formant& f : l.formants) {
        formants.emplace_back(FilterType::BandPass, static_cast<float>(rate));
        formants.back().setCutoff(f.frequency * pitchScale, f.q);
    }
    Envelope envelope(l, rate);
    float phase = 0.0f;
    const float fadeFrames = kEdgeFade * static_cast<float>(rate);
    for (std::size_t i = 0; i < frames; ++i) {
        long long at = first + static_cast<long long>(i);
        if (wrap) {
            at %= static_cast<long long>(total);
            // The remainder keeps the sign of a negative position: with 100 samples, -3 stays -3
            // and becomes 97 here.
            if (at < 0) at += static_cast<long long>(total);
        } else if (at < 0) {
            continue;
        } else if (at >= static_cast<long long>(total)) {
            break;
        }
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        const float progress = length > 0.0f ? t / length : 0.0f;
        float freq = sweep(l.frequency, l.frequencyEnd, progress) * pitchScale;
        if (l.vibratoDepth > 0.0f)
            freq *= 1.0f + l.vibratoDepth * std::sin(kTwoPi * l.vibratoRate * t);
        phase += freq / static_cast<float>(rate);
        // Adding up the phase keeps the wave unbroken while the frequency moves; dropping the
        // whole part keeps it in the range oscillator expects.
        phase -= std::floor(phase);
        // New coefficients cost a sine and a cosine, so a moving cutoff is updated only every 32
        // samples.
        if (l.filter.cutoffEnd > 0.0f && i % 32 == 0) {
            filter.setCutoff(sweep(l.filter.cutoff, l.filter.cutoffEnd, progress), l.filter.q);
        }
        float s = filter.process(oscillator(l.wave, phase, rng));
        if (!formants.empty()) {
            float voiced = 0.0f;
            for (std::size_t k = 0; k < formants.size(); ++k) {
                voiced += formants[k].process(s) * l.formants[k].gain;
            }
            s = voiced;
        }
        float amp = envelope.next(t) * l.gain * gainScale;
        if (l.tremoloDepth > 0.0f) {
            // The factor starts at 1 and dips to 1 - tremoloDepth, so tremolo only ever lowers the
            // level.
            amp *= 1.0f - l.tremoloDepth * 0.5f * (1.0f - std::cos(kTwoPi * l.tremoloRate * t));
        }
        const float tail = static_cast<float>(frames - i);
        // Fades out the end of the pass, which may be cut off while still loud. At 44100 the fade
        // covers about 132 samples.
        if (tail < fadeFrames) amp *= tail / fadeFrames;
        out[static_cast<std::size_t>(at)] += s * amp;
    }
}

void renderLayer(const SoundLayer& l, std::vector<float>& out, int rate, SynthRandom& rng,
                 bool wrap) {
    const int count = std::max(l.repeat.count, 1);
    for (int r = 0; r < count; ++r) {
        // Start, pitch and gain each draw a random value even when their jitter is 0, so changing
        // a jitter does not shift the draws that come after.
        const float start = l.start + static_cast<float>(r) * l.repeat.interval +
                            l.repeat.timeJitter * rng.signedUnit();
        const float pitch = 1.0f + l.repeat.pitchJitter * rng.signedUnit();
        const float gain = 1.0f + l.repeat.gainJitter * rng.signedUnit();
        renderPass(l, out, rate, rng, start, std::max(pitch, 0.05f), std::max(gain, 0.0f), wrap);
    }
}

float midiToHz(int note) {
    // Note 69 is 440 Hz and twelve notes make an octave, so note 57 gives 220 Hz.
    return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f);
}

// The hit strength at a step of a pattern: 'X' accent, 'x' hit, anything else a rest.
float stepHit(const std::string& pattern, int step) {
    if (pattern.empty()) return 0.0f;
    // A short pattern repeats over the loop: step 6 of a pattern of four reads its index 2.
    const char c = pattern[static_cast<std::size_t>(step) % pattern.size()];
    return c == 'X' ? 1.0f : (c == 'x' ? 0.7f : 0.0f);
}

SoundLayer kickDrum() {
    SoundLayer l;
    l.wave = Wave::Sine;
    l.frequency = 150.0f;
    l.frequencyEnd = 42.0f;
    l.attack = 0.001f;
    l.decay = 0.09f;
    l.length = 0.35f;
    return l;
}

SoundLayer snareDrum() {
    SoundLayer l;
    l.wave = Wave::Noise;
    l.attack = 0.001f;
    l.decay = 0.06f;
    l.length = 0.25f;
    l.filter = {FilterType::BandPass, 1800.0f, 0.0f, 0.8f};
    return l;
}

SoundLayer snareBody() {
    SoundLayer l;
    l.wave = Wave::Triangle;
    l.frequency = 200.0f;
    l.frequencyEnd = 160.0f;
    l.attack = 0.001f;
    l.decay = 0.05f;
    l.length = 0.2f;
    return l;
}

SoundLayer hiHat() {
    SoundLayer l;
    l.wave = Wave::Noise;
    l.attack = 0.0005f;
    l.decay = 0.018f;
    l.length = 0.1f;
    l.filter = {FilterType::HighPass, 7000.0f, 0.0f, 0.7f};
    return l;
}

void renderMusic(const MusicTrack& m, std::vector<float>& out, int rate, SynthRandom& rng) {
    // A step is a quarter of a beat: 0.125 seconds at 120 bpm. Four bars are 64 steps or 8
    // seconds, matching musicLoopSeconds, which sized the buffer.
    const float stepSeconds = 60.0f / std::max(m.bpm, 1.0f) / 4.0f;
    const int steps = std::max(m.bars, 1) * 16;
    const SoundLayer kick = kickDrum(), snare = snareDrum(), body = snareBody(), hat = hiHat();
    for (int step = 0; step < steps; ++step) {
        const float at = static_cast<float>(step) * stepSeconds;
        if (float h = stepHit(m.kick, step); h > 0.0f) {
            renderPass(kick, out, rate, rng, at, 1.0f, h * m.kickGain, true);
        }
        if (float h = stepHit(m.snare, step); h > 0.0f) {
            renderPass(snare, out, rate, rng, at, 1.0f, h * m.snareGain, true);
            renderPass(body, out, rate, rng, at, 1.0f, h * m.snareGain * 0.6f, true);
        }
        if (float h = stepHit(m.hat, step); h > 0.0f) {
            renderPass(hat, out, rate, rng, at, 1.0f + 0.05f * rng.signedUnit(), h * m.hatGain,
                       true);
        }
        auto note = [&](const std::vector<int>& notes, Wave wave, float cutoff, float gain,
                        float decay) {
            if (notes.empty()) return;
            const int n = notes[static_cast<std::size_t>(step) % notes.size()];
            // A rest still takes up its place in the cycle, so later notes keep their steps.
            if (n < 0) return;
            SoundLayer l;
            l.wave = wave;
            l.frequency = midiToHz(n);
            l.attack = 0.004f;
            l.hold = stepSeconds * 0.6f;
            l.decay = decay;
            // Each note runs 0.9 of a step into the next one. The tail of the last step wraps
            // round to the start of the loop.
            l.length = stepSeconds * 1.9f;
            l.filter = {FilterType::LowPass, cutoff, cutoff * 0.5f, 1.2f};
            renderPass(l, out, rate, rng, at, 1.0f, gain, true);
        };
        note(m.bassNotes, Wave::Saw, m.bassCutoff, m.bassGain, stepSeconds * 0.8f);
        note(m.leadNotes, Wave::Square, 2600.0f, m.leadGain, stepSeconds * 0.5f);
    }
}

void normalise(std::vector<float>& samples, float peak) {
    float loudest = 0.0f;
    for (float s : samples)
        loudest = std::max(loudest, std::abs(s));
    // A silent clip stays as it is, since there is no loudest sample to divide by.
    if (loudest <= 0.0f) return;
    // Scales up as well as down, so layer gains count only relative to each other. A loudest
    // sample of 2 with peak 0.9 gives a factor of 0.45.
    const float scale = std::clamp(peak, 0.0f, 1.0f) / loudest;
    for (float& s : samples)
        s *= scale;
}

void fadeEdges(std::vector<float>& samples, int rate) {
    // At most half the clip, so a very short sound is not faded over its whole length.
    const std::size_t fade = std::min(
        samples.size() / 2, static_cast<std::size_t>(kEdgeFade * static_cast<float>(rate)));
    for (std::size_t i = 0; i < fade; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(fade);
        samples[samples.size() - 1 - i] *= g;
    }
}

}  // namespace

// The reader uses this for its limits as well, so the length it checks is the length rendered.
float musicLoopSeconds(const MusicTrack& track) {
    return static_cast<float>(std::max(track.bars, 1)) * 4.0f * 60.0f / std::max(track.bpm, 1.0f);
}

std::vector<float> renderSamples(const SoundRecipe& recipe, int sampleRate) {
    const float seconds = recipe.music ? musicLoopSeconds(recipe.musicTrack) : recipe.duration;
    std::vector<float> out(
        static_cast<std::size_t>(std::max(seconds, 0.0f) * static_cast<float>(sampleRate)), 0.0f);
    SynthRandom rng(recipe.seed);
    if (recipe.music) renderMusic(recipe.musicTrack, out, sampleRate, rng);
    for (const SoundLayer& l : recipe.layers)
        renderLayer(l, out, sampleRate, rng, recipe.music);
    normalise(out, recipe.peak);
    // A loop is left unfaded, because a dip at its end would be heard at every repeat.
    if (!recipe.music) fadeEdges(out, sampleRate);
    return out;
}

engine::AudioClipPtr synthesize(const SoundRecipe& recipe, int sampleRate) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = recipe.name;
    clip->sampleRate = sampleRate;
    clip->channels = 1;
    clip->samples = renderSamples(recipe, sampleRate);
    return clip;
}
