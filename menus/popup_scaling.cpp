/*
 * Grows a panel frame by frame and decides when its sound, effect and follow-up objects appear.
 * Each opening goes through restart, which hides next_obj and rewinds incrementStep; update then
 * advances that step and blends the scale until it reaches 1. The flag once guards the reveal, and
 * the virtual revealAt and soundPoint let the derived class change the timing.
 */
#include "menus/popup_scaling.h"

#include <cmath>

#include <glm/glm.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"

namespace {
constexpr float kPausedTimeScale = 0.1f;
constexpr float kPausedStep = 0.03f;  // of the pop per frame while the game is paused
constexpr float kSoundPoint = 0.3f;
}  // namespace

// Maps 0 to 0 and 1 to 1 but exceeds 1 on the way: at t = 0.5, u is -0.5 and the result is about
// 1.09.
float popup_scaling::popOvershoot(float t) {
    // Ease-out-back: runs a little past the end and comes back, the way a card lands.
    constexpr float c1 = 1.70158f;
    constexpr float c3 = c1 + 1.0f;
    const float u = t - 1.0f;
    return 1.0f + c3 * u * u * u + c1 * u * u;
}

void popup_scaling::start() {
    first_time = false;
    restart(false);
}

void popup_scaling::onEnable() {
    // Until start has cleared first_time, enabling does nothing here, so the first opening is set
    // up once, by start.
    if (first_time) return;  // the first frame sets the pop up
    restart(true);
}

void popup_scaling::restart(bool fromEnable) {
    once = false;
    if (fromEnable) remembered_position = transform().position();
    for (engine::ObjectRef& o : next_obj)
        if (o) o->setActive(false);
    if (!QuickSlideOnEnable) return;
    transform().setLocalScale(glm::vec3(initial_scale_factor));
    incrementStep = 0.0f;
    if (is_sound_depended) {
        playHitSound();
        // A missing or zero-length sound counts as one second, because update divides by
        // sound_time.
        sound_time = hit_sound && hit_sound->length() > 0.0f ? hit_sound->length() : 1.0f;
    }
}

void popup_scaling::blendScale() {
    const float t = curve ? curve(std::min(incrementStep, 1.0f)) : incrementStep;
    const glm::vec3 now = transform().localScale();
    // The blend starts from the current scale, not the initial one, so successive frames compound:
    // 0.6 with t = 0.5 gives 0.8, and the same t again gives 0.9.
    transform().setLocalScale(now + (glm::vec3(final_scale_factor) - now) * t);
}

void popup_scaling::update() {
    if (incrementStep < 1.0f) {
        const engine::Time& time = world().time();
        if (time.timeScale <= kPausedTimeScale) {
            incrementStep += kPausedStep;
            blendScale();
        }
        if (is_sound_depended) {
            blendScale();
            incrementStep += time.deltaTime / sound_time;
            if (incrementStep >= kSoundPoint && !once) soundPoint();
        } else {
            blendScale();
            incrementStep += speed * time.deltaTime;
        }
    }
    // Tested outside the growth block, since the step that reaches 1 also closes that block for
    // later frames.
    if (incrementStep >= revealAt() && !once) {
        for (engine::ObjectRef& o : next_obj)
            if (o) o->setActive(true);
        once = true;
    }
}

void popup_scaling::soundPoint() {
    playHitSound();
    spawnEffect(transform().position().x, transform().position().y);
    is_sound_depended = false;
}

void popup_scaling_disable::soundPoint() {
    playHitSound();
    if (!sound_end_effect.empty()) spawnEffect(instantiate_x_pos, instantiate_y_pos);
    once = true;
}

void popup_scaling::playHitSound() {
    if (!hit_sound) return;
    auto* source = object().getComponent<engine::AudioSource>();
    if (!source) source = object().addComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->playOneShot(hit_sound);
}

void popup_scaling::spawnEffect(float x, float y) {
    if (sound_end_effect.empty()) return;
    world().system<engine::Resources>().spawn(sound_end_effect, {x, y, instantiate_z_pos},
                                              glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}
