#pragma once
// The start-up scene's timed loading bar: each time it is shown it fills over
// "fake_loading_time_factor" seconds (6 on a fresh install), then lets the menu scene, loading
// behind it, open. A slow load keeps the bar full until the scene is ready.
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class preloadingscene;

class fake_loading : public engine::Component {
    KE_COMPONENT(fake_loading, engine::Component)

  public:
    void onEnable() override;
    void update() override;

    engine::Ref<engine::Image> buttonToLoad;  // the bar
    engine::Ref<engine::Label> percentage;    // "42%" beside the bar, when there is one
    float timeToLoad = 5.0f;
    float originalTime = 0.0f;
    bool canRun = true;
    engine::Ref<preloadingscene> preloadingscene_script;

  private:
    void show(float fill);
};
