#pragma once
// Glides the level list so that the newest unlocked level's button arrives at a reference
// point, in `frames` equal steps, each time the list opens; the first drag stops the glide.
// Past 21 levels (the whole first mission open) it glides to level 1.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PointerHandlers.h"

class LevelSelectionScroll : public engine::Component, public engine::DragHandler {
    KE_COMPONENT(LevelSelectionScroll, engine::Component)

  public:
    enum class ScrollType { HORIZONTAL = 0, VERTICAL = 1 };
    struct Op {
        KE_NAME(StartDrag);
    };
    static void bindOperations(engine::Operations<LevelSelectionScroll>& ops);
    static constexpr const char* kGlideRoutine = "glide";

    ScrollType Scroll_Type = ScrollType::HORIZONTAL;
    float frames = 20.0f;
    engine::ObjectRef Com1;   // where the newest level should come to rest
    engine::ObjectRef panel;  // the moving list
    glm::vec2 OriginalPos_PanelObj{0.0f};
    glm::vec2 InitalPos{0.0f};
    glm::vec2 DestPos{0.0f};
    std::vector<engine::ObjectRef> Levels_Unlocked;
    int UnLocked_Level = 1;
    float distance = 0.0f;
    float time_Fac = 0.1f;
    bool start = false;

    void onEnable() override;
    void onDisable() override;
    void update() override;
    void onBeginDrag(const engine::PointerData& pointer) override;
    void StartDrag() { start = false; }

  private:
    engine::Routine beginGlide();
};
