/*
 * Loads a scene in the background while animating dots, a bar and a percentage. A start request
 * picks the scene and launches the load routine, which polls the operation once a frame and holds
 * back activation until the finished load has been shown for a while. The routine and update share
 * `loaded`: setting it ends the polling and freezes the dots at three. Both count frames rather
 * than seconds, so the panel keeps working when game time is stopped.
 */
#include "menus/loading_text.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneLoad.h"
#include "engine/core/World.h"
#include "engine/text/ShownNumbers.h"
#include "progression/SceneFlow.h"

namespace {
constexpr float kHeldProgress = 0.9f;  // where a load waits until it may open
constexpr float kHeldBar = 0.98f;
}  // namespace

void loading_text::onEnable() {
    loaded = false;
    for (const engine::ObjectRef& o : objs) {
        if (o) o->setActive(false);
    }
}

void loading_text::update() {
    if (++looper < kDotFrames) return;
    ++changer;
    looper = 0;
    if (!loading_string) return;
    if (loaded) {
        loading_string->text = " ...";
        return;
    }
    // changer has already been raised, so the first step shows one dot, the second two, and the
    // third, with remainder 0, three.
    switch (changer % 3) {
        case 1:
            loading_string->text = " .";
            break;
        case 2:
            loading_string->text = " ..";
            break;
        default:
            loading_string->text = " ...";
            break;
    }
}

void loading_text::start_loading(const std::string& scene_name) {
    std::string scene = scene_name;
    if (!world().hasScene(scene) && !stand_in_scene.empty()) {
        engine::Log::info("loading_text: no scene \"" + scene + "\" in this build; \"" +
                          stand_in_scene + "\" opens instead");
        scene = stand_in_scene;
    }
    // Ends an earlier load loop first, so two loops never write to the same bar and label.
    stopRoutine(kLoadRoutine);
    startRoutine(kLoadRoutine, load(std::move(scene)));
}

void loading_text::start_loading_loaded() {
    start_loading(world().activeScene());
}

void loading_text::showPercent(int percent) {
    if (percentage_loaded)
        percentage_loaded->text = engine::shownDigits(world(), std::to_string(percent) + "%");
}

// The name is taken by value because the coroutine outlives the call that started it.
engine::Routine loading_text::load(std::string scene) {
    co_await engine::nextFrame();
    std::shared_ptr<engine::SceneLoad> operation = world().loadSceneAsync(scene);
    if (!operation) co_return;  // logged by the world
    // Without this the scene could open as soon as it is ready, skipping the hold below.
    operation->allowSceneActivation = false;
    while (!operation->isDone && !loaded) {
        const float p = operation->progress;
        if (loading_bar) loading_bar->fillAmount = p;
        // Progress is scaled so that 0.9 counts as complete: 0.45 shows as 50%. The exact
        // comparison relies on a waiting load reporting this very value.
        if (p != kHeldProgress) {
            // 100 is for the open scene: a load still under way never shows it.
            const int shown = static_cast<int>(std::clamp(p / kHeldProgress, 0.0f, 1.0f) * 100.0f);
            showPercent(std::min(shown, 99));
        } else if (counter >= kHeldFrames) {
            loaded = true;
            if (loading_bar) loading_bar->fillAmount = 1.0f;
            operation->allowSceneActivation = true;
        } else {
            if (loading_bar) loading_bar->fillAmount = kHeldBar;
            ++counter;
            showPercent(99);
        }
        co_await engine::nextFrame();
    }
}

void loading_text::bindOperations(engine::Operations<loading_text>& ops) {
    ops.bind<&loading_text::start_loading>(SceneFlow::Op::start_loading);
    ops.bind<&loading_text::start_loading_loaded>(SceneFlow::Op::start_loading_loaded);
    ops.field<&loading_text::counter>("counter");
    ops.field<&loading_text::loaded>("loaded");
}
