#pragma once
// The pop-in of a menu panel: each time the panel opens it grows from `initial_scale_factor`
// to `final_scale_factor` along `curve`, then reveals `next_obj` (its buttons, say). It also
// runs while the game is paused (a store opened over a paused level): then it steps 0.03 of
// its way per frame. A sound-dependent pop times itself by `hit_sound` and, at 0.3 of it,
// plays the sound again and spawns `sound_end_effect`.
//
// popup_scaling_disable is the same pop with its reveal at half way; a sound-dependent one
// of that kind never reveals, and spawns its effect (when it has one) at a set position.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

class popup_scaling : public engine::Component {
    KE_COMPONENT(popup_scaling, engine::Component)

  public:
    void onEnable() override;
    void start() override;
    void update() override;

    // 0..1 -> blend toward the final scale; the default overshoots a little and settles.
    std::function<float(float)> curve = popOvershoot;
    float speed = 1.0f;
    float incrementStep = 0.0f;
    float initial_scale_factor = 0.6f;
    float final_scale_factor = 1.0f;
    bool QuickSlideOnEnable = true;
    std::vector<engine::ObjectRef> next_obj;
    bool is_sound_depended = false;
    engine::AudioClipPtr hit_sound;
    std::string sound_end_effect;  // template spawned at the sound point
    float instantiate_z_pos = -22.0f;

    static float popOvershoot(float t);

  protected:
    // What differs in popup_scaling_disable.
    virtual float revealAt() const { return 1.0f; }
    virtual void soundPoint();
    void playHitSound();
    void spawnEffect(float x, float y);
    void restart(bool fromEnable);
    void blendScale();

    bool first_time = true;
    bool once = false;
    float sound_time = 1.0f;
    glm::vec3 remembered_position{0.0f};
};

class popup_scaling_disable : public popup_scaling {
    KE_COMPONENT(popup_scaling_disable, popup_scaling)

  public:
    float instantiate_x_pos = -22.0f;
    float instantiate_y_pos = -22.0f;

  protected:
    float revealAt() const override { return 0.5f; }
    void soundPoint() override;
};
