// The HUD's small widgets: the power buttons' cool-down overlays, the music and sound
// switches, the boss bar and the ammunition controls.
#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "engine/text/ShownNumbers.h"
#include "level/IngameGui.h"
#include "level/PowerCountdown.h"
#include "progression/StoredKeys.h"
#include "sound/AudioSwitchNames.h"

// The CoolDown holds pointers to this power's own fields, so refresh() and tick() change the
// members themselves and both powers share one piece of logic. The last entry is the tag of the
// object that carries the power's countdown label.
IngameGui::CoolDown IngameGui::hurricane() {
    return {&Hurricane_Refresh_Content, &waitTime_For_Hurricane,
            &is_Waiting_For_Hurricane,  &once_Hurricane,
            &time_Remaining_Hurricane,  kTimeControllerTag};
}

IngameGui::CoolDown IngameGui::sword() {
    return {&Sword_Refresh_Content, &waitTime_For_Sword,    &is_Waiting_For_Sword, &once_Sword,
            &time_Remaining_Sword,  kSwordTimeControllerTag};
}

void IngameGui::Refresh_Hurricane() {
    refresh(hurricane());
}

void IngameGui::Refresh_Sword() {
    refresh(sword());
}

// Calling this while the power is still recharging starts the cool-down over at its full length.
void IngameGui::refresh(const CoolDown& c) {
    engine::Image* overlay = c.overlay->get();
    if (overlay) {
        // The overlay covers the button and takes its touches until the power is back.
        overlay->raycastTarget = true;
        overlay->fillAmount = 1.0f;
        overlay->setAlpha(0.5f);
    }
    *c.remaining = *c.length;
    // The message carries no length: the label counts down its own runLength, so that value and
    // the wait time used here must agree for both to end together.
    if (engine::SceneObject* countdown = world().findWithTag(c.timeControllerTag))
        countdown->sendMessage(PowerCountdown::Op::Start_Work);
    *c.once = false;
    *c.waiting = true;
}

void IngameGui::tick(const CoolDown& c, float dt) {
    if (!*c.waiting) return;
    engine::Image* overlay = c.overlay->get();
    *c.remaining = std::max(0.0f, *c.remaining - dt);
    float fill = 0.0f;
    if (overlay) {
        // The fill loses the share of the wait that has passed: with a 10 second wait and a dt of
        // 0.02 it drops by 0.002.
        overlay->fillAmount = overlay->fillAmount - dt / *c.length;
        fill = overlay->fillAmount;
    } else {
        // Without an overlay the remaining time decides, so the power still comes back.
        fill = *c.remaining > 0.0f ? 1.0f : 0.0f;
    }
    if (fill == 0.0f && !*c.once) {
        *c.once = true;
        *c.waiting = false;
        if (overlay) {
            overlay->setAlpha(0.0f);
            // Even at zero alpha, a raycast target would go on taking the button's touches.
            overlay->raycastTarget = false;
        }
    }
}

void IngameGui::music_clicked(std::shared_ptr<engine::SceneObject> button) {
    clickSound();
    isMusicMute = !isMusicMute;
    // The text stores the muted state, so "yes" means silent.
    engine::settings(world()).setString(StoredKeys::Music, isMusicMute ? "yes" : "no");
    if (button) button->sendMessage(AudioSwitch::Op::sprite_swap);
}

void IngameGui::sound_clicked(std::shared_ptr<engine::SceneObject> button) {
    isSoundMute = !isSoundMute;
    engine::settings(world()).setString(StoredKeys::Sound, isSoundMute ? "yes" : "no");
    if (button) button->sendMessage(AudioSwitch::Op::sprite_swap2);
}

void IngameGui::ShowBossHealthBar() {
    if (BossHealthBar) BossHealthBar->setActive(true);
}

void IngameGui::UpdateBossHealthBar(float fraction) {
    if (boss_image_bar_to_fill) boss_image_bar_to_fill->fillAmount = fraction;
    // Hiding is scheduled only at exactly 0, and the emptied bar stays up for the delay.
    if (fraction == 0.0f) invoke(Op::HideOnDestroy, kBossBarHideDelay);
}

void IngameGui::HideOnDestroy() {
    if (BossHealthBar) BossHealthBar->setActive(false);
}

void IngameGui::setJoystickImagesTakeTouches(bool on) {
    for (const engine::ObjectRef* o : {&Joy_stick, &Joy_stick_handle}) {
        if (!*o) continue;
        if (auto* image = (*o)->getComponent<engine::Image>()) image->raycastTarget = on;
    }
}

void IngameGui::display_bullets(int n) {
    if (bullets) bullets->text = engine::shownNumber(world(), n);
    // Gives the joystick back the touches that reload_btn_active() and reload_btn_pressed() took
    // away.
    if (reload_btn && reload_btn->activeSelf()) setJoystickImagesTakeTouches(true);
}

void IngameGui::reload_btn_active() {
    setJoystickImagesTakeTouches(false);
}

void IngameGui::reload_btn_pressed() {
    setJoystickImagesTakeTouches(false);
}
