#pragma once
// A scrolling list: dragging anywhere on it moves its content rectangle with the finger
// along the allowed axes. After release the content glides on (inertia) and, with Elastic
// movement, springs back inside the viewport when it was pulled past an end; Clamped never
// lets it leave. It runs on real time, so lists keep working while the game is paused.
// Buttons inside the list still take taps: a press that turns into a drag is handed to the
// list and the button is released without a click.
//
// Pair it with a RectMask on the viewport so entries scrolled out of view are neither drawn
// nor pressed. Other components on the list's object may implement DragHandler to hear the
// player grab and let go of it.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/script/Event.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component, public DragHandler {
    KE_COMPONENT(ScrollRect, Component)
  public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // when unset: this object's rectangle
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    float elasticity = 0.1f;  // seconds to settle back inside, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after one second
    glm::vec2 velocity{0.0f};         // content units per second

    // Raised with the content's anchored position whenever it moved.
    Event<glm::vec2> onValueChanged;

    bool isDragging() const { return dragging_; }
    void stopMovement() { velocity = glm::vec2(0.0f); }

    void onBeginDrag(const PointerData& pointer) override;
    void onDrag(const PointerData& pointer) override;
    void onEndDrag(const PointerData& pointer) override;
    void lateUpdate() override;
    void onDisable() override;

  private:
    bool contentLocalPoint(glm::vec2 screen, glm::vec2& local) const;
    // How far the content must move (in its parent's units) to sit inside the viewport if
    // it were at `position`.
    glm::vec2 offsetToFit(glm::vec2 position) const;
    RectTransform* viewRect() const;
    glm::vec2 viewSizeInContentUnits() const;
    void moveContent(glm::vec2 position);
    bool axisAllowed(int axis) const { return axis == 0 ? horizontal : vertical; }

    bool dragging_ = false;
    int dragPointer_ = 0;
    glm::vec2 pointerStart_{0.0f};
    glm::vec2 contentStart_{0.0f};
    glm::vec2 previousPosition_{0.0f};
    bool hasPrevious_ = false;
};

}  // namespace engine
