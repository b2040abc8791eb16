#pragma once
// A button: a click (the finger goes down and comes up over the same button) runs onClick,
// its bound operations first, then its C++ handlers. A button that is not interactable
// swallows the touch and does nothing.
//
//   button->onClick.bind(menuObject, "button_item_clicked", 2);
//   button->onClick.add(this, [this] { ... });
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
    KE_COMPONENT(Button, Selectable)
  public:
    UiEvent<> onClick;

    // Presses the button from code as a click would; false (and nothing runs) when it is not
    // interactable.
    bool press();

    void onPointerClick(const PointerData& pointer) override;

    struct Op {
        KE_NAME(Press);
    };
    static void bindOperations(Operations<Button>& ops);
};

}  // namespace engine
