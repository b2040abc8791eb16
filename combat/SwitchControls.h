#pragma once
// Swaps the level's fight buttons for the baseball-bat buttons and back.
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

class SwitchControls : public engine::Component {
    KE_COMPONENT(SwitchControls, engine::Component)

  public:
    // Operations reached by name (messages, delayed calls, clip events, buttons).
    struct Op {
        KE_NAME(Switch_Controls_BTN);
    };
    static void bindOperations(engine::Operations<SwitchControls>& ops);

    void Switch_Controls_BTN();

    engine::ObjectRef Fight_Controls;
    engine::ObjectRef BaseBallBat_Controls;
    int ControlIn_Use = 1;  // 1 = fight set shown, 2 = bat set shown
};
