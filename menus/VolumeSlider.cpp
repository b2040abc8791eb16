/*
 * Keeps a stored volume, a slider and a shared volume variable in step. A drag is clamped and
 * stored first, then goes through set_value, which reads the setting back and passes it on;
 * enabling and starting take that same last step.
 */
#include "menus/VolumeSlider.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "progression/StoredKeys.h"
#include "sound/GameManager1.h"

void VolumeSlider::onEnable() {
    // A slider already assigned is kept; otherwise the one on this object is used.
    if (!sen_slider) sen_slider.reset(object().getComponent<engine::Slider>());
    set_value();
}

void VolumeSlider::start() {
    set_value();
}

void VolumeSlider::set_value() {
    const float v = storedVolume(world(), key_);
    // Showing the stored value is not a change by the player.
    if (sen_slider) sen_slider->setValueWithoutNotify(v);
    // Written even when there is no slider.
    shared_ = v;
}

void VolumeSlider::on_slider_change() {
    if (!sen_slider) return;
    engine::settings(world()).setFloat(
        key_, std::clamp(static_cast<float>(sen_slider->value), 0.0f, 1.0f));
    set_value();
}

music_senstivity_value::music_senstivity_value()
    : VolumeSlider(StoredKeys::music_value, GameManager1::music_volume) {}

sound_senstivity_value::sound_senstivity_value()
    : VolumeSlider(StoredKeys::sound_value, GameManager1::sound_volume) {}

void VolumeSlider::bindOperations(engine::Operations<VolumeSlider>& ops) {
    ops.bind<&VolumeSlider::on_slider_change>(Op::on_slider_change);
    ops.bind<&VolumeSlider::set_value>(Op::set_value);
}
