/*
 * Turns the sound file into recipes, effects and roles, checking ranges, names and the total work
 * before any sound is made. A fault is reported on its node and reading goes on, so one run can
 * show several faults. readSoundCatalogue reads the sounds first, because effects and roles may
 * name only sounds already collected. It ends with file.check(), which throws when faults were
 * reported, so the readers may leave half-filled values behind after a report.
 */
#include "game/sounds/SoundRecipeReader.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/resources/DataReader.h"
#include "game/sounds/SoundSynth.h"

namespace {

using engine::DataNode;

// What start-up may spend on making sounds. The game's own catalogue needs a fraction of each;
// a file beyond them would stall the start for minutes, so it is refused naming the field.
constexpr float kLongestSound = 20.0f;      // seconds of one clip
constexpr float kLongestMusicLoop = 60.0f;  // seconds of one music loop
constexpr int kMostLayers = 16;             // layers of one sound
constexpr int kMostFormants = 8;            // formants of one layer
// This bounds the count alone; synthesisSeconds also weighs how long each play lasts.
constexpr int kMostRepeats = 500;           // plays of one layer
// Seconds of oscillator output (layer length x repeats x (1 + formants)) of one sound and of
// the whole file, the measure of the work; and seconds of finished clips, the measure of memory.
constexpr float kMostSynthesisPerSound = 150.0f;
constexpr float kMostSynthesisInAll = 1200.0f;
constexpr float kMostClipSecondsInAll = 600.0f;
// The limit does not follow the sample rate. At 8000 samples a second a filter cutoff of 20000
// passes here and Biquad lowers it to 3800 Hz.
constexpr float kHighestFrequency = 20000.0f;

// The transparent comparison lets a text be looked up without building a std::string key. The map
// is sorted, so error messages list the choices alphabetically.
template <class E>
using Choices = std::map<std::string, E, std::less<>>;

const Choices<Wave> kWaves = {{"sine", Wave::Sine},
                              {"square", Wave::Square},
                              {"saw", Wave::Saw},
                              {"triangle", Wave::Triangle},
                              {"noise", Wave::Noise}};

// FilterType::None has no word in the file: a layer gets it by leaving out its filter object.
const Choices<FilterType> kFilters = {{"lowpass", FilterType::LowPass},
                                      {"highpass", FilterType::HighPass},
                                      {"bandpass", FilterType::BandPass}};

// A field that must be an object (or list) when present; a wrong kind is reported here.
std::optional<DataNode> section(const DataNode& n, std::string_view key, bool list = false) {
    std::optional<DataNode> s = n.find(key);
    // An absent section is no fault here. A caller that needs the section must report its absence
    // itself, as readSoundCatalogue does for "sounds".
    if (!s) return std::nullopt;
    if (list ? !s->isArray() : !s->isObject()) {
        n.report(s->error(std::string("expected ") + (list ? "a list" : "an object") + ", got " +
                          s->kind()));
        return std::nullopt;
    }
    return s;
}

// Looks the field's text up in the table and writes to out only on a match, so an unknown word is
// reported with the list of accepted ones and the earlier value stays.
template <class E>
void readChoice(const DataNode& n, std::string_view key, const Choices<E>& choices, E& out) {
    std::string text;
    if (!n.read(key, text)) return;
    auto it = choices.find(text);
    if (it == choices.end()) {
        std::string names;
        for (const auto& entry : choices)
            names += (names.empty() ? "" : ", ") + entry.first;
        n.report(n.errorAt(key, "unknown value \"" + text + "\", expected one of " + names));
        return;
    }
    out = it->second;
}

// Reads the field only when it is present, so the default already in out survives an absent field.
// A present one must lie between lowest and highest.
template <class T>
void optionalInRange(const DataNode& n, std::string_view key, T& out, T lowest, T highest) {
    if (n.has(key)) n.read(key, out, lowest, highest);
}

void readFilter(const DataNode& n, FilterSpec& f) {
    n.checkKnownFields({"type", "cutoff", "cutoffEnd", "q"});
    readChoice(n, "type", kFilters, f.type);
    n.read("cutoff", f.cutoff, 10.0f, kHighestFrequency);
    // A fixed cutoff is asked for by leaving the field out; a written 0 lies outside the range.
    optionalInRange(n, "cutoffEnd", f.cutoffEnd, 10.0f, kHighestFrequency);
    optionalInRange(n, "q", f.q, 0.1f, 40.0f);
}

void readRepeat(const DataNode& n, Repeat& r) {
    n.checkKnownFields({"count", "interval", "timeJitter", "pitchJitter", "gainJitter"});
    n.read("count", r.count, 1, kMostRepeats);
    // An interval of 0 is allowed: the plays then start together, apart only by timeJitter.
    n.read("interval", r.interval, 0.0f, kLongestSound);
    optionalInRange(n, "timeJitter", r.timeJitter, 0.0f, 10.0f);
    // At 0.9 the pitch factor in renderLayer stays at 0.1 or more, so a jittered frequency cannot
    // reach zero or turn negative.
    optionalInRange(n, "pitchJitter", r.pitchJitter, 0.0f, 0.9f);
    optionalInRange(n, "gainJitter", r.gainJitter, 0.0f, 1.0f);
}

void readLayer(const DataNode& n, SoundLayer& l) {
    n.checkKnownFields({"wave", "frequency", "frequencyEnd", "gain", "start", "attack", "hold",
                        "decay", "length", "vibratoRate", "vibratoDepth", "tremoloRate",
                        "tremoloDepth", "filter", "formants", "repeat"});
    readChoice(n, "wave", kWaves, l.wave);
    // The wave has to be read before this line. Noise has no pitch, so its layers need not give a
    // frequency.
    if (l.wave != Wave::Noise) n.read("frequency", l.frequency, 1.0f, kHighestFrequency);
    optionalInRange(n, "frequencyEnd", l.frequencyEnd, 1.0f, kHighestFrequency);
    optionalInRange(n, "gain", l.gain, 0.0f, 4.0f);
    optionalInRange(n, "start", l.start, 0.0f, kLongestSound);
    optionalInRange(n, "attack", l.attack, 0.0f, kLongestSound);
    optionalInRange(n, "hold", l.hold, 0.0f, kLongestSound);
    optionalInRange(n, "decay", l.decay, 0.0f, kLongestSound);
    optionalInRange(n, "length", l.length, 0.0f, kLongestSound);
    optionalInRange(n, "vibratoRate", l.vibratoRate, 0.0f, 100.0f);
    // A depth below 1 keeps the swinging frequency positive: at 0.9 it falls to a tenth of the
    // layer's pitch at the lowest point.
    optionalInRange(n, "vibratoDepth", l.vibratoDepth, 0.0f, 0.9f);
    optionalInRange(n, "tremoloRate", l.tremoloRate, 0.0f, 100.0f);
    optionalInRange(n, "tremoloDepth", l.tremoloDepth, 0.0f, 1.0f);
    if (auto f = section(n, "filter")) readFilter(*f, l.filter);
    if (auto list = section(n, "formants", true)) {
        // The count is checked before the items are read, so an oversized list costs one message
        // and no parsing.
        if (list->size() > static_cast<std::size_t>(kMostFormants)) {
            n.report(list->error("holds " + std::to_string(list->size()) + " formants, more than " +
                                 std::to_string(kMostFormants)));
            return;
        }
        for (const DataNode& item : list->items()) {
            item.checkKnownFields({"frequency", "q", "gain"});
            Formant f;
            item.read("frequency", f.frequency, 20.0f, kHighestFrequency);
            optionalInRange(item, "q", f.q, 0.1f, 40.0f);
            optionalInRange(item, "gain", f.gain, 0.0f, 4.0f);
            l.formants.push_back(f);
        }
    }
    if (auto r = section(n, "repeat")) readRepeat(*r, l.repeat);
}

void readPattern(const DataNode& n, std::string_view key, std::string& out) {
    if (!n.has(key) || !n.read(key, out)) return;
    // An empty pattern passes this test and plays as rests throughout. Spaces or bar lines between
    // steps are refused.
    if (out.find_first_not_of("xX.") != std::string::npos) {
        n.report(n.errorAt(key, "may hold only 'x', 'X' and '.', got \"" + out + "\""));
    }
}

void readNotes(const DataNode& n, std::string_view key, std::vector<int>& out) {
    auto list = section(n, key, true);
    if (!list) return;
    for (const DataNode& item : list->items()) {
        try {
            // asInRange throws on a bad note. Catching it for each item lets the notes after it be
            // checked as well. -1 is inside the range because it stands for a rest.
            out.push_back(item.asInRange<int>(-1, 127));
        } catch (const engine::DataError& e) {
            n.report(e);
        }
    }
}

void readMusic(const DataNode& n, MusicTrack& m) {
    n.checkKnownFields({"bpm", "bars", "kick", "snare", "hat", "bassNotes", "leadNotes",
                        "bassCutoff", "kickGain", "snareGain", "hatGain", "bassGain", "leadGain"});
    n.read("bpm", m.bpm, 40.0f, 240.0f);
    n.read("bars", m.bars, 1, 64);
    // Uses the same formula that sizes the finished clip. For example, 16 bars at 60 bpm last 16 x
    // 4 x 60 / 60 = 64 seconds and are reported.
    if (musicLoopSeconds(m) > kLongestMusicLoop) {
        n.report(n.errorAt("bars", std::to_string(m.bars) + " bars at " +
                                       engine::detail::formatNumber(m.bpm) + " bpm last " +
                                       engine::detail::formatNumber(musicLoopSeconds(m)) +
                                       " seconds, longer than the " +
                                       engine::detail::formatNumber(kLongestMusicLoop) +
                                       " a music loop may last"));
    }
    readPattern(n, "kick", m.kick);
    readPattern(n, "snare", m.snare);
    readPattern(n, "hat", m.hat);
    readNotes(n, "bassNotes", m.bassNotes);
    readNotes(n, "leadNotes", m.leadNotes);
    optionalInRange(n, "bassCutoff", m.bassCutoff, 40.0f, kHighestFrequency);
    optionalInRange(n, "kickGain", m.kickGain, 0.0f, 4.0f);
    optionalInRange(n, "snareGain", m.snareGain, 0.0f, 4.0f);
    optionalInRange(n, "hatGain", m.hatGain, 0.0f, 4.0f);
    optionalInRange(n, "bassGain", m.bassGain, 0.0f, 4.0f);
    optionalInRange(n, "leadGain", m.leadGain, 0.0f, 4.0f);
}

// Seconds of oscillator output the recipe asks for, as the synthesis will make them.
float synthesisSeconds(const SoundRecipe& r) {
    const float clip = r.music ? musicLoopSeconds(r.musicTrack) : r.duration;
    // A music loop plays up to five voices a step.
    float total = r.music ? clip * 5.0f : 0.0f;
    for (const SoundLayer& l : r.layers) {
        // With length 0 the layer sounds for attack, hold and five decays, the same rule as
        // layerLength in the synthesis.
        const float sounding = l.length > 0.0f ? l.length : l.attack + l.hold + 5.0f * l.decay;
        // In a sound of 0.5 seconds, a layer with attack 0.1, no hold and decay 0.2 would sound
        // for 1.1 seconds but counts as 0.5. With 10 repeats and two formants it adds 0.5 x 10 x 3
        // = 15 seconds.
        total += std::min(sounding, clip) * static_cast<float>(l.repeat.count) *
                 static_cast<float>(1 + l.formants.size());
    }
    return total;
}

// Length of the finished clip, which measures memory; repeats and formants add work but no
// samples, so they do not count here.
float clipSeconds(const SoundRecipe& r) {
    return r.music ? musicLoopSeconds(r.musicTrack) : r.duration;
}

SoundRecipe readRecipe(const DataNode& n) {
    n.checkKnownFields({"name", "seed", "peak", "music", "duration", "layers"});
    SoundRecipe r;
    n.read("name", r.name);
    if (r.name.empty() && n.has("name")) n.report(n.errorAt("name", "must not be empty"));
    // Read through a 64-bit integer so that the whole unsigned 32-bit range, up to 4294967295, can
    // be checked before the cast narrows it.
    std::int64_t seed = 1;
    if (n.has("seed") && n.read("seed", seed, std::int64_t{0}, std::int64_t{0xffffffff})) {
        r.seed = static_cast<std::uint32_t>(seed);
    }
    optionalInRange(n, "peak", r.peak, 0.01f, 1.0f);
    // The presence of a music object decides the kind of sound. A loop takes its length from bpm
    // and bars, so duration is read only for the other kind.
    if (auto m = section(n, "music")) {
        r.music = true;
        readMusic(*m, r.musicTrack);
    } else {
        n.read("duration", r.duration, 0.01f, kLongestSound);
    }
    // Layers are read for music too: the synthesis mixes them over the loop.
    if (auto layers = section(n, "layers", true)) {
        if (layers->size() > static_cast<std::size_t>(kMostLayers)) {
            n.report(layers->error("holds " + std::to_string(layers->size()) +
                                   " layers, more than " + std::to_string(kMostLayers)));
        } else {
            for (const DataNode& item : layers->items()) {
                SoundLayer l;
                readLayer(item, l);
                r.layers.push_back(l);
            }
        }
    }
    // A sound with neither would be silent, so it is refused. Music alone is enough, since its
    // track brings its own instruments.
    if (!r.music && r.layers.empty()) n.report(n.error("needs \"layers\" or \"music\""));
    // Comes after the music and the layers are read, because the sum needs the clip length, the
    // repeats and the formants.
    if (const float work = synthesisSeconds(r); work > kMostSynthesisPerSound) {
        n.report(n.errorAt("layers", "take " + engine::detail::formatNumber(work) +
                                         " seconds of synthesis (length x repeats x voices), "
                                         "more than the " +
                                         engine::detail::formatNumber(kMostSynthesisPerSound) +
                                         " one sound may take"));
    }
    return r;
}

using NameSet = std::set<std::string, std::less<>>;

// A sound name, or a list of them, each of which must be a sound of the file.
std::vector<std::string> readSoundNames(const DataNode& n, const NameSet& sounds) {
    std::vector<std::string> names;
    try {
        // A single sound may be written as a plain string; it becomes a list of one, so callers
        // handle one form.
        if (n.json().is_string()) {
            names.push_back(n.as<std::string>());
        } else {
            names = n.as<std::vector<std::string>>();
        }
    } catch (const engine::DataError& e) {
        n.report(e);
        return {};
    }
    // An empty list is a fault, so an effect or a role that is present has to name at least one
    // sound.
    if (names.empty()) n.report(n.error("names no sound"));
    for (const std::string& name : names) {
        if (!sounds.contains(name)) n.report(n.error("no sound named \"" + name + "\""));
    }
    return names;
}

void readEffects(const DataNode& root, const NameSet& sounds, SoundCatalogueData& data) {
    auto list = section(root, "effects", true);
    if (!list) return;
    // Effects have their own set of names: an effect may share its name with a sound, but not with
    // another effect.
    NameSet seen;
    for (const DataNode& item : list->items()) {
        item.checkKnownFields({"name", "clips", "minTimeBetweenCall", "loop"});
        EffectEntry e;
        item.read("name", e.name);
        if (auto clips = item.find("clips"))
            e.clips = readSoundNames(*clips, sounds);
        else
            item.report(item.errorAt("clips", "missing"));
        optionalInRange(item, "minTimeBetweenCall", e.minTimeBetweenCall, 0.0f, 60.0f);
        if (item.has("loop")) item.read("loop", e.loop);
        // An empty name is kept out of the set; otherwise two unnamed effects would also be
        // reported as duplicates of each other.
        if (!e.name.empty() && !seen.insert(e.name).second) {
            item.report(item.errorAt("name", "\"" + e.name + "\" is used twice"));
        }
        data.effects.push_back(std::move(e));
    }
}

void readRoles(const DataNode& root, const NameSet& sounds, SoundCatalogueData& data) {
    auto roles = section(root, "menuSounds");
    if (!roles) return;
    for (const auto& [role, names] : roles->fields()) {
        // The key is free text, so a new role needs no change here. Only the sounds it names are
        // checked.
        data.roles[role] = readSoundNames(names, sounds);
    }
}

}  // namespace

// Reads the whole file into one SoundCatalogueData or throws. The set of names filled by the
// sounds is what the effects and roles are checked against.
SoundCatalogueData readSoundCatalogue(const engine::DataFile& file) {
    const DataNode root = file.root();
    SoundCatalogueData data;
    if (!root.isObject()) {
        root.report(root.error("expected an object, got " + root.kind()));
        // Throws with the fault just reported, so the code below can rely on root being an object.
        file.check();
    }
    root.checkKnownFields({"sampleRate", "sounds", "effects", "menuSounds"});
    if (root.has("sampleRate")) root.read("sampleRate", data.sampleRate, 8000, 48000);
    NameSet names;
    if (auto sounds = section(root, "sounds", true)) {
        float work = 0.0f;
        float seconds = 0.0f;
        for (const DataNode& item : sounds->items()) {
            SoundRecipe r = readRecipe(item);
            // The insert does two jobs: it finds a repeated name and collects the names that
            // readEffects and readRoles need.
            if (!r.name.empty() && !names.insert(r.name).second) {
                item.report(item.errorAt("name", "\"" + r.name + "\" is used twice"));
            }
            // Many sounds can each keep within their own limit and still be too much together, so
            // both totals run over the whole list and are tested after it.
            work += synthesisSeconds(r);
            seconds += clipSeconds(r);
            data.recipes.push_back(std::move(r));
        }
        if (work > kMostSynthesisInAll) {
            sounds->report(sounds->error("take " + engine::detail::formatNumber(work) +
                                         " seconds of synthesis together, more than the " +
                                         engine::detail::formatNumber(kMostSynthesisInAll) +
                                         " start-up may spend"));
        }
        if (seconds > kMostClipSecondsInAll) {
            sounds->report(sounds->error("last " + engine::detail::formatNumber(seconds) +
                                         " seconds together, more than " +
                                         engine::detail::formatNumber(kMostClipSecondsInAll)));
        }
    } else if (!root.has("sounds")) {
        // A "sounds" field of the wrong kind was already reported by section, so only an absent
        // one is reported here.
        root.report(root.errorAt("sounds", "missing"));
    }
    // Must follow the loop over the sounds. With names still empty, each sound named by an effect
    // or a role would be reported as unknown.
    readEffects(root, names, data);
    readRoles(root, names, data);
    // Has to stay the last step before the return: faults reported up to here are thrown together,
    // and a later one would go unnoticed.
    file.check();
    return data;
}

SoundCatalogueData readSoundCatalogue(std::string_view dataFileName) {
    return readSoundCatalogue(engine::DataReader::open(dataFileName));
}
