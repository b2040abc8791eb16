#pragma once
// The small behaviours of the selection stage: the shown fighter dropping onto the turntable
// and landing, the weapon stand turning, and the link from a panel's display to the stage.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/script/Name.h"

namespace engine {
class Animator;
}

// Each time the fighter comes out it falls from above the turntable; on touching it the
// animator bool "land" is set, a dust effect is spawned at the feet and the landing sound
// plays once.
class StageDrop : public engine::Component {
    KE_COMPONENT(StageDrop, engine::Component)
  public:
    struct Param {
        KE_NAME(land);
    };
    float height = 2.4f;  // metres above the turntable it falls from
    engine::Ref<engine::Animator> animator;
    std::string dustEffect;
    engine::AudioClipPtr landSound;

    void onEnable() override;
    void update() override;
    bool landed() const { return landed_; }

  private:
    float speed_ = 0.0f;
    bool landed_ = false;
};

// Turns its object slowly about the vertical axis (the weapon on its stand).
class StageSpin : public engine::Component {
    KE_COMPONENT(StageSpin, engine::Component)
  public:
    float degreesPerSecond = 40.0f;
    void update() override;
};

// On a panel's fighter or weapon display: when the display comes out, the stage shows the
// same item; `stageRoot` comes out with the first one and the screen's backdrop goes away
// while the stage is in view.
class StageLink : public engine::Component {
    KE_COMPONENT(StageLink, engine::Component)
  public:
    int fighter = 0;           // a fighter display: its number
    engine::ObjectRef weapon;  // a weapon display: its model on the stand
    engine::ObjectRef env;     // carries characer_selection_env
    void onEnable() override;
    void onDisable() override;
};

// On the fighter panel: the stage and its camera are out exactly while the panel is, and the
// menu's backdrop picture (which would hide the stage) and its header (whose rank and coins
// would sit under the panel's own title and coins) are put away meanwhile.
class StageView : public engine::Component {
    KE_COMPONENT(StageView, engine::Component)
  public:
    engine::ObjectRef stage;
    std::vector<engine::ObjectRef> putAway;
    void onEnable() override;
    void onDisable() override;
};
