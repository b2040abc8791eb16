#pragma once
// The interface service: routes pointers to widgets and lists what to draw.
//
// Each frame's input step takes world.input().pointerEvents() in order. A pointer going down
// goes to the topmost widget under it that takes touches (see UiTraversal.h for what is on
// top; widgets with raycastTarget off, disabled graphics and branches under a CanvasGroup
// with blocksRaycasts off are passed over). The pointer-down handler is looked up on that
// widget and up its parents; up, drag and click then go to the object that took the press.
// Every pointer id is followed on its own, so one finger can hold the stick while another
// taps the buttons. A release that never came is made up when the same pointer goes down
// again (as a cancel, without a click), so a lost event cannot leave a button held forever.
//
// Tests and scenarios drive it directly: pointerDown / pointerMove / pointerUp, click, and
// pressButton, which clicks at the centre of a widget exactly as a finger would (a widget
// covered by another one is therefore not pressed).
#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/InputState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Subsystem.h"
#include "engine/ui/PointerData.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class World;

class UiSystem : public Subsystem {
  public:
    explicit UiSystem(World& world);

    void input() override;
    void sceneUnloaded() override;

    // Pointers, dispatched at once. pointerUp returns the object that got a click, if any.
    void handle(const PointerEvent& event);
    void pointerDown(int pointerId, glm::vec2 screenPos);
    void pointerMove(int pointerId, glm::vec2 screenPos);
    SceneObject* pointerUp(int pointerId, glm::vec2 screenPos);
    // Ends a press without a click (a touch the system cancelled, the window losing focus).
    void cancelPointer(int pointerId);

    // A tap (down and up at one point) with a pointer of its own; returns what got the click.
    SceneObject* click(glm::vec2 screenPos);
    // Taps the centre of the widget; true when the tap landed on it (or inside it, not on
    // something covering it) and a click handler took it. Whether the widget then acted (a
    // button that is not interactable does not) is the widget's business. A widget with no
    // RectTransform is reported and not pressed.
    bool pressButton(SceneObject& widget);

    // The topmost widget that takes touches at the point, or null.
    SceneObject* findTopmost(glm::vec2 screenPos) const;
    // Every widget that takes touches at the point, topmost first.
    std::vector<SceneObject*> raycastAll(glm::vec2 screenPos) const;
    // For game code that reads raw touches: whether a widget would take this one.
    bool isOverWidget(glm::vec2 screenPos) const { return findTopmost(screenPos) != nullptr; }
    bool isPointerDown(int pointerId) const;
    bool anyPointerDown() const;
    SceneObject* pressedObject(int pointerId) const;

    // Fills `out` with this frame's widgets in draw order (see UiDrawList.h). Call it after
    // the late update, when game code has finished moving widgets.
    void buildDrawList(UiDrawList& out) const;
    const UiDrawList& drawList();

    // Screen pixels a pointer must travel from its press before a drag begins.
    float dragThreshold = 10.0f;
    // The pointer id used by click and pressButton, apart from every real finger.
    static constexpr int kTapPointerId = -1;

  private:
    struct PointerState {
        glm::vec2 position{0.0f};
        glm::vec2 pressPosition{0.0f};
        glm::vec2 delta{0.0f};
        bool down = false;
        bool dragging = false;
        ObjectRef press;
        ObjectRef drag;
        std::vector<ObjectRef> hovered;  // the widget under the pointer, then its parents
    };

    PointerState& stateFor(int pointerId);
    SceneObject* release(int pointerId, glm::vec2 screenPos, bool mayClick);
    void updateHover(int pointerId, SceneObject* hit);
    PointerData pointerData(int pointerId, const PointerState& state, SceneObject* hit) const;

    World& world_;
    std::map<int, PointerState> pointers_;
    UiDrawList drawList_;
};

}  // namespace engine
