#pragma once
// The loading panel of the menu and level scenes: it loads the next scene in the background
// and shows it coming, with dots that step every 8 frames, a bar and a percentage. A finished
// load is held at "99%" for 15 frames before the scene opens, so the panel never jumps from a
// low number straight to a new screen.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class loading_text : public engine::Component {
    KE_COMPONENT(loading_text, engine::Component)

  public:
    static void bindOperations(engine::Operations<loading_text>& ops);

    static constexpr const char* kLoadRoutine = "load";
    static constexpr int kHeldFrames = 15;
    static constexpr int kDotFrames = 8;

    engine::Ref<engine::Label> loading_string;  // the dots
    std::vector<engine::ObjectRef> objs;        // hidden while loading
    engine::Ref<engine::Label> percentage_loaded;
    engine::Ref<engine::Image> loading_bar;
    // Opened instead of a scene this build does not have yet (the menu before it lands).
    std::string stand_in_scene;
    int changer = 0;
    int looper = 0;
    int counter = 0;
    bool loaded = false;

    void onEnable() override;
    void update() override;

    void start_loading(const std::string& scene_name);
    void start_loading_loaded();

  private:
    engine::Routine load(std::string scene);
    void showPercent(int percent);
};
