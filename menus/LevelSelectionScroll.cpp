/*
 * Moves the level list until the newest level's button lies on the marker. Enabling starts a
 * routine that waits a frame, measures the gap and sets `start`; update() then moves the list a
 * step per frame while `start` holds. A drag or disabling clears the flag, and disabling also puts
 * the list back.
 */
#include "menus/LevelSelectionScroll.h"

#include <glm/gtx/compatibility.hpp>

#include "engine/storage/Settings.h"
#include "engine/ui/RectTransform.h"
#include "menus/level_selection_locking.h"
#include "progression/LevelMission.h"
#include "progression/StoredKeys.h"

namespace {
engine::RectTransform* rectOf(const engine::ObjectRef& o) {
    return o ? o->getComponent<engine::RectTransform>() : nullptr;
}
}  // namespace

void LevelSelectionScroll::onEnable() {
    startRoutine(kGlideRoutine, beginGlide());
}

engine::Routine LevelSelectionScroll::beginGlide() {
    co_await engine::nextFrame();  // the list has been laid out by then
    // The list already stands at fraction 0, so the first step is 1 / frames, 0.05 for 20 frames.
    // `frames` must not be 0.
    time_Fac = 1.0f / frames;
    engine::RectTransform* list = rectOf(panel);
    if (!list) co_return;
    // Kept before the exits below, because onDisable() restores it even when no glide follows.
    OriginalPos_PanelObj = list->anchoredPosition;
    if (auto* locking = object().getComponentInParent<level_selection_locking>())
        Levels_Unlocked = locking->unlocked_levels;
    int n = engine::settings(world()).getInt(StoredKeys::levels_unlocked);
    if (n > LevelMission::levels_in_mission) n = 1;
    UnLocked_Level = n;
    engine::RectTransform* marker = rectOf(Com1);
    // The stored number is the index as it stands, with no 1 taken off. A number outside the list
    // gives no target, and the routine ends without setting `start`.
    engine::RectTransform* newest = n >= 0 && n < static_cast<int>(Levels_Unlocked.size())
                                        ? rectOf(Levels_Unlocked[static_cast<std::size_t>(n)])
                                        : nullptr;
    if (!marker || !newest) co_return;
    // Signed, so a button on either side of the marker is brought onto it.
    const glm::vec2 gap = newest->canvasRect().center() - marker->canvasRect().center();
    InitalPos = list->anchoredPosition;
    if (Scroll_Type == ScrollType::HORIZONTAL) {
        distance = gap.x;
        // The list moves against the gap: with the marker at 50 and the button at 350 the gap is
        // 300, so the list shifts by -300 and carries the button to 50.
        DestPos = {InitalPos.x - distance, InitalPos.y};
    } else {
        distance = gap.y;
        DestPos = {InitalPos.x, InitalPos.y - distance};
    }
    start = true;
}

void LevelSelectionScroll::update() {
    if (!start) return;
    if (time_Fac <= 1.0f) {
        if (engine::RectTransform* list = rectOf(panel))
            list->anchoredPosition = glm::mix(InitalPos, DestPos, time_Fac);
        time_Fac += 1.0f / frames;
    } else {
        // The last step lands exactly on the marker, whatever the sum of the float steps.
        if (engine::RectTransform* list = rectOf(panel)) list->anchoredPosition = DestPos;
        start = false;
    }
}

// Putting the list back lets the next opening measure and glide from the same place.
void LevelSelectionScroll::onDisable() {
    start = false;
    if (engine::RectTransform* list = rectOf(panel)) list->anchoredPosition = OriginalPos_PanelObj;
}

void LevelSelectionScroll::onBeginDrag(const engine::PointerData&) {
    StartDrag();
}

void LevelSelectionScroll::bindOperations(engine::Operations<LevelSelectionScroll>& ops) {
    ops.bind<&LevelSelectionScroll::StartDrag>(Op::StartDrag);
}
