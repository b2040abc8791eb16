#pragma once
// An on-screen fight button: a press sends `actionDown`, a release sends `actionUp`, each only
// when set, so a button with only a press action sends no release.
#include <string>

#include "combat/InputManager.h"
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

class UIButton : public engine::Component,
                 public engine::PointerDownHandler,
                 public engine::PointerUpHandler {
    KE_COMPONENT(UIButton, engine::Component)

  public:
    void update() override;
    void onPointerDown(const engine::PointerData& pointer) override;
    void onPointerUp(const engine::PointerData& pointer) override;

    std::string actionDown;
    std::string actionUp;

  private:
    InputManager* manager();

    engine::Ref<InputManager> inputManager;
};
