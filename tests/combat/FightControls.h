/*
 * Lays out a screen of 1280 by 720 with its widgets and an input manager, in a world that the
 * tests step by hand. A test queues touches with finger(), steps the world so that the UI handles
 * them, and reads the results from the listener and the stick. The constructor runs one frame at
 * the end, so the controls have been through an update before the first touch.
 */
#pragma once
// A level's control panel for the tests of the fight controls and of the helpers that drive
// them.
#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include "combat/InputManager.h"
#include "combat/UIButton.h"
#include "combat/UIJoystick.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/UiSystem.h"
#include "tests/combat/InputListener.h"

namespace fight_controls {

inline constexpr float kFrame = 1.0f / 60.0f;
// The centres serve both as widget positions and as touch positions, so layout and fingers have to
// share one coordinate system.
inline const glm::vec2 kStickCentre{200.0f, 200.0f};
inline const glm::vec2 kPunchCentre{1100.0f, 200.0f};
inline const glm::vec2 kDefendCentre{1100.0f, 400.0f};

// the stick on the left, a punch and a defend button on the right.
struct FightControls : ::testing::Test {
    FightControls() {
        world.input().screenSize = {1280.0f, 720.0f};
        world.system<engine::UiSystem>();
        manager = world.createObject("InputManager")->addComponent<InputManager>();
        engine::SceneObject* canvas = engine::createCanvas(world, "UI");

        engine::SceneObject* stickObject = widget("JoyStick", canvas, kStickCentre, {200, 200});
        stickObject->setTag("JoyStick");
        engine::SceneObject* knob = widget("Knob", canvas, {0, 0}, {80, 80});
        // The knob is drawn over the stick and could otherwise take the touches meant for it.
        knob->getComponent<engine::Image>()->raycastTarget = false;
        stick = stickObject->addComponent<UIJoystick>();
        stick->handle.reset(knob->getComponent<engine::RectTransform>());
        // The scene enables the stick after wiring its knob.
        stickObject->setActive(false);
        stickObject->setActive(true);

        punch = widget("PunchButton", canvas, kPunchCentre, {120, 120})->addComponent<UIButton>();
        punch->actionDown = "Punch";
        defend =
            widget("DefendButton", canvas, kDefendCentre, {120, 120})->addComponent<UIButton>();
        defend->actionDown = "Defend";
        // Defend also sends an action on release; punch has no actionUp, so letting go of it sends
        // nothing.
        defend->actionUp = "Defend";
        world.step(kFrame);
    }

    engine::SceneObject* widget(const char* name, engine::SceneObject* parent, glm::vec2 centre,
                                glm::vec2 size) {
        engine::SceneObject* o = engine::createWidget(world, name, parent);
        // Both anchors sit at (0, 0) and the pivot in the middle, so centre is where the widget's
        // middle ends up.
        engine::layOut(*o, {0, 0}, {0, 0}, {0.5f, 0.5f}, centre, size);
        o->addComponent<engine::Image>();
        return o;
    }
    void finger(int id, engine::PointerPhase phase, glm::vec2 at) {
        // This only queues the event; it takes effect in the next world.step(), together with
        // others queued before it.
        world.input().pushPointer({id, phase, at});
    }

    engine::World world;
    InputManager* manager = nullptr;
    UIJoystick* stick = nullptr;
    UIButton* punch = nullptr;
    UIButton* defend = nullptr;
    InputListener seen;
};

}  // namespace fight_controls
