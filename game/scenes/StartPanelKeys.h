#pragma once
// On a desktop, Enter or Space presses the start panel's play button, as a tap on it would:
// the player's hands are on the keys before the first fight. Sits on the start panel, so it
// listens only while the panel is up.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

class StartPanelKeys : public engine::Component {
    KE_COMPONENT(StartPanelKeys, engine::Component)

  public:
    static constexpr std::string_view kKeys[] = {"return", "keypad enter", "space"};

    engine::ObjectRef playButton;

    void update() override;
};
