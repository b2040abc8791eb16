/*
 * Plays one voice-over at the start, then lets a routine step through the list at a fixed gap
 * until the component is disabled.
 */
#include "sound/Sounds_Manager_NEW.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

void Sounds_Manager_NEW::start() {
    const int count = static_cast<int>(BG_VoiceOvers.size());
    if (count == 0) return;
    // The last clip of the list is never chosen; with two clips the first pick is clip 1.
    const int first = count - 1 <= 1 ? count - 1 : engine::Random::range(1, count - 1);
    playClip(first);
    startRoutine("voiceOverLoop", voiceOverLoop());
}

void Sounds_Manager_NEW::onDisable() {
    stopAllRoutines();
}

engine::Routine Sounds_Manager_NEW::voiceOverLoop() {
    for (;;) {
        co_await engine::waitSeconds(kGapSeconds);
        // Counted anew each round, since the list is public and may change during the wait.
        const int count = static_cast<int>(BG_VoiceOvers.size());
        int i = counter;
        // With four clips and counter at 1, the rounds play 1, 2, 0, 1, 2, 0: reaching index 3
        // wraps to 0. A single clip simply repeats.
        if (count == i + 1 || i >= count) {
            counter = 0;
            i = 0;
        }
        playClip(i);
        counter += 1;
    }
}

void Sounds_Manager_NEW::playClip(int index) {
    if (index < 0 || index >= static_cast<int>(BG_VoiceOvers.size())) return;
    const engine::AudioClipPtr& clip = BG_VoiceOvers[static_cast<std::size_t>(index)];
    if (!clip) return;
    auto* source = object().getComponent<engine::AudioSource>();
    if (!source) source = object().addComponent<engine::AudioSource>();
    source->playOneShot(clip, 1.0f);
}
