#pragma once
// A HUD health bar: the player's own, or the bar of the enemy that was hit last. It follows
// the class-wide health event.
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

class UIHUDHealthBar : public engine::Component {
    KE_COMPONENT(UIHUDHealthBar, engine::Component)

  public:
    // Operations reached by name (messages, delayed calls, clip events, buttons).
    struct Op {
        KE_NAME(HideOnDestroy);
    };
    static void bindOperations(engine::Operations<UIHUDHealthBar>& ops);

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void start() override;

    void HideOnDestroy();

    engine::Ref<engine::Label> nameField;
    engine::Ref<engine::Image> playerPortrait;
    engine::Ref<engine::Slider> HpSlider;
    bool isPlayer = false;

  private:
    void OnHealthChange(float percentage, engine::SceneObject* unit);

    engine::ObjectRef shownUnit_;  // the enemy whose health the bar shows
};
