#pragma once
// The other level-list scroller: on opening, the list runs toward its far end until the
// newest level's button touches the centre marker, then stops there; whenever the player is
// not holding the list it is pulled back inside its two ends (the first and last buttons).
// Touching is a plain rectangle distance test between the button and the marker (no 2D
// physics bodies on the buttons), done only for the newest button.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

class levelSelection_Scroll : public engine::Component, public engine::DragHandler {
    KE_COMPONENT(levelSelection_Scroll, engine::Component)

  public:
    enum class ScrollType { HORIZONTAL = 0, VERTICAL = 1 };
    struct Op {
        KE_NAME(StartDrag);
        KE_NAME(EndDrag);
    };
    static void bindOperations(engine::Operations<levelSelection_Scroll>& ops);
    // Closer than this (canvas units) counts as touching the marker.
    static constexpr float kTouchDistance = 0.2f;
    static constexpr float kSeekSpeed = 0.2f;
    static constexpr float kHoldSpeed = 5.0f;
    static constexpr float kPausedBlend = 0.2f;

    ScrollType Scroll_Type = ScrollType::HORIZONTAL;
    engine::ObjectRef mid_coll;                // the centre marker
    std::vector<engine::ObjectRef> unlocked;   // level buttons by level number; 0 unused
    engine::Ref<engine::RectTransform> panel;  // the moving list
    std::vector<engine::ObjectRef> bttn;       // first and last entries bound the list
    bool dragging = false;
    bool start = false;
    int unlocked_level_number = 1;
    float speed = kSeekSpeed;

    void onEnable() override;
    void onDisable() override;
    void update() override;
    void onBeginDrag(const engine::PointerData&) override { StartDrag(); }
    void onEndDrag(const engine::PointerData&) override { EndDrag(); }
    void StartDrag() { dragging = true; }
    void EndDrag() { dragging = false; }

    // The gap between two widgets' rectangles in canvas units; 0 when they overlap.
    static float gapBetween(const engine::RectTransform& a, const engine::RectTransform& b);

  private:
    float axisOf(glm::vec2 v) const { return Scroll_Type == ScrollType::HORIZONTAL ? v.x : v.y; }
    float boundOf(const engine::ObjectRef& button) const;
    void moveToward(float target);

    bool seeking_ = false;  // the newest button has not met the marker yet
};
