/*
 * Steps a blend between clear and black each frame, paints it on the image, and past either end
 * switches its object off and messages the HUD.
 */
#include "level/Fade_Manager_F.h"

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "level/GameManager.h"

void Fade_Manager_F::awake() {
    Instance = this;
}

void Fade_Manager_F::Fade(bool showing, float seconds) {
    is_showing = showing;
    is_in_Transition = true;
    duration = seconds;
    transition = showing ? 0.0f : 1.0f;
}

void Fade_Manager_F::update() {
    if (!is_in_Transition) return;
    const float step = world().time().deltaTime / duration;
    transition += is_showing ? step : -step;
    if (fadeImage) {
        const float t = glm::clamp(transition, 0.0f, 1.0f);
        fadeImage->color = glm::mix(glm::vec4(0.0f), glm::vec4(0.0f, 0.0f, 0.0f, 1.0f), t);
    }
    // The comparisons are strict because a fade starts at exactly 0 or 1. The last step
    // overshoots, for example to 1.02, and the clamp above keeps that out of the colour.
    if (transition > 1.0f || transition < 0.0f) {
        object().setActive(false);
        is_in_Transition = false;
        if (engine::SceneObject* hud = world().findWithTag(GameManager::kHudTag))
            hud->sendMessage(GameManager::Op::g_w_c);
    }
}
