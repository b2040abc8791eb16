/*
 * Runs each fade as a routine that waits, switches the overlay on at its starting alpha and moves
 * it a little every frame. The image is checked again after each wait, since it may be gone by
 * then.
 */
#include "level/UIFader.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"

void UIFader::Fade(FADE direction, float duration, float startDelay) {
    if (!img) return;
    if (direction == FADE::FadeIn) {
        startRoutine(kFadeRoutine, FadeCoroutine(1.0f, 0.0f, duration, startDelay, true));
    } else {
        startRoutine(kFadeRoutine, FadeCoroutine(0.0f, 1.0f, duration, startDelay, false));
    }
}

engine::Routine UIFader::FadeCoroutine(float fromAlpha, float toAlpha, float duration,
                                       float startDelay, bool switchOffAtEnd) {
    co_await engine::waitSeconds(startDelay);
    if (!img) co_return;
    img->object().setActive(true);
    img->setAlpha(fromAlpha);
    // A duration of 0 makes the step infinite (or NaN while paused): either ends the loop
    // after its first pass, at the target alpha.
    float progress = 0.0f;
    while (progress < 1.0f) {
        if (!img) co_return;
        img->setAlpha(std::lerp(fromAlpha, toAlpha, std::clamp(progress, 0.0f, 1.0f)));
        // A 0.5 s fade at 0.02 s a frame adds 0.04 per pass, so it takes about 25 frames.
        progress += world().time().deltaTime / duration;
        co_await engine::nextFrame();
    }
    if (!img) co_return;
    // The loop writes the alpha before it advances, so its last pass falls short of the target.
    img->setAlpha(toAlpha);
    if (switchOffAtEnd) img->object().setActive(false);
}
