#pragma once
// Base of the widgets a player presses (Button, Slider, Toggle): the interactable switch and
// the colour transition of the graphic that shows the widget's state. A widget is
// interactable when its own switch is on, it is active and enabled, and no CanvasGroup above
// it says otherwise. A widget that is not interactable still takes the touch (nothing below
// gets it) but does nothing with it.
#include <set>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

struct ColorBlock {
    glm::vec4 normalColor{1.0f};
    glm::vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};  // mouse over, not pressed
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
};

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };
enum class SelectableTransition { None, ColorTint };

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
    KE_COMPONENT(Selectable, Component)
  public:
    bool interactable = true;
    SelectableTransition transition = SelectableTransition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;  // when unset: the graphic on this object

    bool isInteractable() const;
    SelectionState currentState() const;
    // A finger is down on the widget and still over it.
    bool isPressed() const;

    void onPointerDown(const PointerData& pointer) override;
    void onPointerUp(const PointerData& pointer) override;
    void onPointerEnter(const PointerData& pointer) override;
    void onPointerExit(const PointerData& pointer) override;

    void onEnable() override;
    void update() override;
    void onDisable() override;

  protected:
    Graphic* graphicToTint() const;
    void applyTransition();

  private:
    std::set<int> pointersDown_;
    std::set<int> pointersInside_;
};

}  // namespace engine
