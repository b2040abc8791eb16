#pragma once
// A settings slider bound to one stored volume and one shared volume.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/ui/Slider.h"

class VolumeSlider : public engine::Component {
    KE_COMPONENT(VolumeSlider, engine::Component)

  public:
    // Operations reached by name (messages, delayed calls, clip events, buttons).
    struct Op {
        KE_NAME(on_slider_change);
        KE_NAME(set_value);
    };
    static void bindOperations(engine::Operations<VolumeSlider>& ops);

    void onEnable() override;
    void start() override;

    // Shows the stored volume and makes it the shared one.
    void set_value();
    // Stores the slider's value (clamped to 0..1) and applies it.
    void on_slider_change();

    engine::Ref<engine::Slider> sen_slider;

  protected:
    VolumeSlider(std::string_view key, float& sharedVolume) : key_(key), shared_(sharedVolume) {}

  private:
    std::string_view key_;
    float& shared_;
};

class music_senstivity_value : public VolumeSlider {
    KE_COMPONENT(music_senstivity_value, VolumeSlider)

  public:
    music_senstivity_value();
};

class sound_senstivity_value : public VolumeSlider {
    KE_COMPONENT(sound_senstivity_value, VolumeSlider)

  public:
    sound_senstivity_value();
};
