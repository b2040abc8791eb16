#pragma once
// Lines up the active children of a panel: in a row, in a column or in a grid of equal cells
// (the level buttons of a mission, the items of the store). Children keep their own size in
// a row or column and take cellSize in a grid. With fitToContent the panel grows or shrinks
// along the flow to hold them all, which is what the content of a scrolling list wants.
//
// The layout is applied when the group is enabled and after every frame's late update, so
// children added or switched on during a frame are in place when the frame is drawn; call
// apply() to place them at once.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/WidgetKinds.h"

namespace engine {

enum class LayoutDirection { Horizontal, Vertical, Grid };

class LayoutGroup : public Component {
    KE_COMPONENT(LayoutGroup, Component)
  public:
    LayoutDirection direction = LayoutDirection::Horizontal;
    glm::vec4 padding{0.0f};  // left, bottom, right, top
    glm::vec2 spacing{0.0f};  // between neighbours: x in a row, y in a column, both in a grid
    // Where the block of children sits when it is smaller than the panel (the same nine
    // positions as text alignment); in a row or column it also aligns each child across.
    TextAlignment childAlignment = TextAlignment::UpperLeft;
    glm::vec2 cellSize{100.0f, 100.0f};  // grid only
    int constraintCount = 0;             // grid columns; 0 = as many as fit the width
    bool fitToContent = false;

    void apply();

    void onEnable() override { apply(); }
    void lateUpdate() override { apply(); }
};

}  // namespace engine
