#include "menus/fake_loading.h"

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "engine/text/ShownNumbers.h"
#include "menus/preloadingscene.h"
#include "progression/StoredKeys.h"

void fake_loading::onEnable() {
    if (buttonToLoad) buttonToLoad->type = engine::ImageType::Filled;
    show(0.0f);
    canRun = true;
    originalTime = engine::settings(world()).getFloat(StoredKeys::fake_loading_time_factor, 0.0f);
    timeToLoad = 0.0f;
}

void fake_loading::update() {
    if (!canRun) return;
    // Real time: the bar runs the same whether or not a scene before it left the game paused.
    timeToLoad += world().time().unscaledDeltaTime;
    // A bar of no length (or a broken negative one) is full at once.
    show(originalTime > 0.0f ? timeToLoad / originalTime : 1.0f);
    if (timeToLoad > originalTime) {
        canRun = false;
        if (preloadingscene_script) preloadingscene_script->now_start();
    }
}

void fake_loading::show(float fill) {
    fill = std::clamp(fill, 0.0f, 1.0f);
    if (buttonToLoad) buttonToLoad->fillAmount = fill;
    if (percentage)
        percentage->text =
            engine::shownDigits(world(), std::to_string(static_cast<int>(fill * 100.0f)) + "%");
}
