/*
 * Fills the level selection panel: mission badges, a sideways scrolling strip of level buttons,
 * and the back and play buttons. Each level has an open and a locked widget in the same slot, and
 * both are handed to level_selection_locking, which gets them in lists indexed by level number.
 * The open widget also carries an animator whose "unlocked" flag starts the glow. Presses are sent
 * to the menu object with the level number, so without a menu the panel is built but its buttons
 * are bound to nothing. The panel is kept off until everything is linked.
 */
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipBuilder.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiBuilders.h"
#include "game/shop/ShopPanels.h"
#include "game/shop/ShopPictures.h"
#include "localization/TextBinding.h"
#include "menus/LevelSelectionScroll.h"
#include "menus/WidgetKit.h"
#include "menus/level_selection_locking.h"
#include "menus/main_menu_1.h"
#include "menus/mission_sel_locking.h"
#include "progression/LevelMission.h"

using namespace WidgetKit;

namespace shop {
namespace {

constexpr int kLevels = LevelMission::levels_in_mission;
constexpr float kStep = 170.0f;  // between two level buttons along the list

// The newest level's glow pulses: its "Glow" child swells and shrinks while "unlocked" holds.
engine::ControllerPtr glowController() {
    auto c = std::make_shared<engine::AnimatorController>("level-button");
    c->addBool(level_selection_locking::Param::unlocked.str());
    // The resting state has no clip, so nothing is animated until the flag is set.
    c->state("Rest", nullptr);
    engine::ClipBuilder pulse("Pulse", 1.0f);
    pulse.loop();
    // The first and last keys have the same scale, so the loop restarts without a jump. The track
    // finds its target by the name "Glow" below the animator's object, so renaming that child
    // would stop the pulse.
    pulse.scale("Glow", 0.0f, glm::vec3(0.9f))
        .scale("Glow", 0.5f, glm::vec3(1.25f))
        .scale("Glow", 1.0f, glm::vec3(0.9f));
    c->state("Pulse", pulse.build());
    // The pair of transitions lets the flag work both ways: setting it starts the pulse and
    // clearing it ends the pulse.
    c->transition("Rest", "Pulse").whenBool(level_selection_locking::Param::unlocked.str(), true);
    c->transition("Pulse", "Rest").whenBool(level_selection_locking::Param::unlocked.str(), false);
    return c;
}

}  // namespace

void fillLevelSelection(const ShopPanelParts& parts) {
    engine::World& world = parts.world;
    ShopPictures::registerAll(world);
    engine::SceneObject* panel = parts.panel;
    const bool wasOn = panel->activeSelf();
    panel->setActive(false);

    engine::SceneObject* title =
        anchored(world, "Title", panel, {0.5f, 1.0f}, {0.0f, -140.0f}, {640.0f, 70.0f});
    word(text(world, title, "Text", {0.0f, 0.0f}, {640.0f, 70.0f}, "", 50, kWhite),
         Word_is::LevelSelection);

    // Mission badges above the list: the first open, the others once their levels are reached.
    auto* missions = panel->addComponent<mission_sel_locking>();
    for (int m = 0; m < mission_sel_locking::kMissions; ++m) {
        // The badges stand 120 apart: the first at x -120, the second at 0 and a third at 120.
        const glm::vec2 at{-120.0f + 120.0f * static_cast<float>(m), 122.0f};
        engine::SceneObject* open =
            widget(world, "MissionOpen" + std::to_string(m + 1), panel, at, {100.0f, 100.0f});
        picture(*open, ShopPictures::kMissionOpen);
        bindNumberText(text(world, open, "Number", {0.0f, 0.0f}, {100.0f, 90.0f},
                            std::to_string(m + 1), 56, kInk));
        engine::SceneObject* shut =
            widget(world, "MissionLocked" + std::to_string(m + 1), panel, at, {100.0f, 100.0f});
        picture(*shut, ShopPictures::kMissionLocked);
        picture(*widget(world, "Lock", shut, {0.0f, 0.0f}, {64.0f, 64.0f}), ShopPictures::kLock);
        // Missions are stored from index 0, unlike the levels below, whose lists begin with an
        // empty slot.
        missions->mission_unlocked[static_cast<std::size_t>(m)].reset(open);
        missions->mission_locked[static_cast<std::size_t>(m)].reset(shut);
    }

    // The list: a strip of one button per level in a masked window, dragged sideways.
    engine::SceneObject* view =
        anchored(world, "ListView", panel, {0.5f, 0.5f}, {0.0f, -60.0f}, {1220.0f, 230.0f});
    picture(*view, ShopPictures::kCard, ShopPictures::kBorder).raycastTarget = true;
    view->addComponent<engine::RectMask>();
    engine::SceneObject* list = engine::createWidget(world, "List", view);
    // The strip is anchored and pivoted at its left edge, so its width grows to the right. The
    // extra 40 leaves a 20 margin at each end, and the width follows the level count by itself.
    engine::layOut(*list, {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f},
                   {kStep * kLevels + 40.0f, 210.0f});
    auto* scroll = view->addComponent<engine::ScrollRect>();
    scroll->content.reset(list->getComponent<engine::RectTransform>());
    scroll->vertical = false;
    scroll->movementType = engine::ScrollMovement::Elastic;
    // The marker is a child of the window and not of the strip, so it stays in the middle while
    // the strip moves beneath it.
    engine::SceneObject* marker = widget(world, "Centre", view, {0.0f, 0.0f}, {8.0f, 8.0f});

    auto* locking = panel->addComponent<level_selection_locking>();
    // An empty slot 0 in both lists lets the level number be used as the index, with level 1 at
    // index 1.
    locking->unlocked_levels.resize(1);
    locking->locked_levels.resize(1);
    // One controller is built and shared by the buttons, while each button gets an animator of its
    // own.
    const engine::ControllerPtr glow = glowController();
    for (int level = 1; level <= kLevels; ++level) {
        // Half a step is taken off to reach the slot's centre: level 1 sits at 20 + 85 = 105 and
        // level 2 at 275. With slots 150 wide, that leaves a gap of 20 between neighbours.
        const glm::vec2 at{20.0f + kStep * (static_cast<float>(level) - 0.5f), 0.0f};
        engine::SceneObject* slot =
            engine::createWidget(world, "Slot" + std::to_string(level), list);
        engine::layOut(*slot, {0.0f, 0.5f}, {0.0f, 0.5f}, {0.5f, 0.5f}, at, {150.0f, 150.0f});
        engine::SceneObject* open =
            widget(world, levelButtonName(level), slot, {0.0f, 0.0f}, {150.0f, 150.0f});
        // The glow is created before the face so that it is drawn behind it. At 210 against 150 it
        // shows 30 beyond each side, before the pulse scales it.
        picture(*widget(world, "Glow", open, {0.0f, 0.0f}, {210.0f, 210.0f}), ShopPictures::kGlow);
        engine::SceneObject* face = widget(world, "Face", open, {0.0f, 0.0f}, {150.0f, 150.0f});
        picture(*face, ShopPictures::kLevelOpen, ShopPictures::kBorder);
        bindNumberText(text(world, face, "Number", {0.0f, 10.0f}, {130.0f, 90.0f},
                            std::to_string(level), 64, kWhite));
        word(text(world, face, "Caption", {0.0f, -50.0f}, {130.0f, 32.0f}, "", 22, kWhite),
             Word_is::Level);
        auto* press = open->addComponent<engine::Button>();
        open->addComponent<engine::Image>()->color = {0, 0, 0, 0};  // the whole plate takes the tap
        if (parts.menu) press->onClick.bind(parts.menu, main_menu_1::Op::level_btn_pressed, level);
        // The animator belongs on the open widget because the clip looks for "Glow" among its
        // children.
        open->addComponent<engine::Animator>()->setController(glow);
        engine::SceneObject* shut =
            widget(world, "Locked" + std::to_string(level), slot, {0.0f, 0.0f}, {150.0f, 150.0f});
        picture(*shut, ShopPictures::kLevelLocked, ShopPictures::kBorder);
        bindNumberText(text(world, shut, "Number", {0.0f, 40.0f}, {130.0f, 50.0f},
                            std::to_string(level), 40, {0.7f, 0.7f, 0.78f, 1}));
        picture(*widget(world, "Lock", shut, {0.0f, -20.0f}, {72.0f, 72.0f}), ShopPictures::kLock);
        // Both lists grow in the same pass, so one index refers to the open and the locked widget
        // of the same level.
        locking->unlocked_levels.emplace_back(open);
        locking->locked_levels.emplace_back(shut);
    }
    auto* glide = view->addComponent<LevelSelectionScroll>();
    // The glide gets the strip as the thing to move and the fixed marker as its reference point,
    // so both must exist by now.
    glide->panel.reset(list);
    glide->Com1.reset(marker);

    engine::SceneObject* corner =
        anchored(world, "BackCorner", panel, {0.0f, 0.0f}, {130.0f, 60.0f}, {200.0f, 76.0f});
    engine::Button& back = button(world, corner, kLevelBackButton, {0.0f, 0.0f}, {200.0f, 76.0f},
                                  ShopPictures::kPlates, ShopPictures::kBlue, "", 34);
    word(caption(back.object()), Word_is::back);
    if (parts.menu) back.onClick.bind(parts.menu, main_menu_1::Op::back_of_level_selection_pressed);
    // This button passes no level number, unlike the level buttons, so the menu has to know which
    // level to play.
    engine::Button& play = button(world, panel, kPlayLevelButton, {0.0f, -250.0f}, {300.0f, 90.0f},
                                  ShopPictures::kPlates, ShopPictures::kGold, "", 44);
    word(caption(play.object()), Word_is::Play);
    if (parts.menu) play.onClick.bind(parts.menu, main_menu_1::Op::play_btn_level);
    panel->setActive(wasOn);
}

}  // namespace shop
