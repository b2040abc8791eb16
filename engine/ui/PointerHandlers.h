#pragma once
// Interfaces a component implements to hear pointers, next to Component:
//
//   class UIButton : public engine::Component, public engine::PointerDownHandler,
//                    public engine::PointerUpHandler { ... };
//
// A press goes to the topmost widget under the pointer that takes touches; the handler is
// looked up on that object and, when it has none, on its parents. Every active and enabled
// component of the chosen object that implements the interface is called. Up, drag and
// click go back to the object that took the press, whichever widget the pointer is over by
// then; a click also needs the pointer to come up over that same object.
#include "engine/ui/PointerData.h"

namespace engine {

class PointerDownHandler {
  public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(const PointerData& pointer) = 0;
};

class PointerUpHandler {
  public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(const PointerData& pointer) = 0;
};

class PointerClickHandler {
  public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(const PointerData& pointer) = 0;
};

// Enter and exit reach every object from the widget under the pointer up to the root, so a
// button hears them while the pointer is over its label too. A finger that lifts exits.
class PointerEnterHandler {
  public:
    virtual ~PointerEnterHandler() = default;
    virtual void onPointerEnter(const PointerData& pointer) = 0;
};

class PointerExitHandler {
  public:
    virtual ~PointerExitHandler() = default;
    virtual void onPointerExit(const PointerData& pointer) = 0;
};

// A drag begins once the pointer has moved dragThreshold pixels from where it went down
// (at its first movement for handlers that want every pixel, like a slider). A component
// may override only the steps it cares about (a list that only wants to know when the
// player grabs and lets go of it).
class DragHandler {
  public:
    virtual ~DragHandler() = default;
    virtual void onBeginDrag(const PointerData&) {}
    virtual void onDrag(const PointerData&) {}
    virtual void onEndDrag(const PointerData&) {}
    virtual bool usesDragThreshold() const { return true; }
};

}  // namespace engine
