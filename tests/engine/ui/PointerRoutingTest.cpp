// How presses, drags and releases travel: to the object that took the press, one finger at
// a time.
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using engine::SceneObject;
using Events = std::vector<std::string>;

// Listens for presses and clicks but not for drags.
class PressOnly : public engine::Component,
                  public engine::PointerDownHandler,
                  public engine::PointerUpHandler,
                  public engine::PointerClickHandler {
  public:
    std::vector<std::string> events;
    void onPointerDown(const engine::PointerData&) override { events.push_back("down"); }
    void onPointerUp(const engine::PointerData&) override { events.push_back("up"); }
    void onPointerClick(const engine::PointerData&) override { events.push_back("click"); }
};

class PointerRouting : public uitest::UiFixture {
  protected:
    PointerRouting() {
        stick = box("Stick", {200, 200}, {200, 200});
        stickProbe = stick->addComponent<uitest::PointerProbe>();
        punch = box("Punch", {1100, 200}, {150, 150});
        punchProbe = punch->addComponent<uitest::PointerProbe>();
    }
    SceneObject* stick;
    uitest::PointerProbe* stickProbe;
    SceneObject* punch;
    uitest::PointerProbe* punchProbe;
};

TEST_F(PointerRouting, AClickNeedsTheReleaseOverTheSameWidget) {
    ui.pointerDown(0, {1100, 200});
    EXPECT_EQ(ui.pressedObject(0), punch);
    EXPECT_EQ(ui.pointerUp(0, {1110, 210}), punch);
    EXPECT_EQ(punchProbe->presses(), (Events{"down", "up", "click"}));

    // Released elsewhere: the press still ends where it began, without a click.
    ui.pointerDown(0, {1100, 200});
    EXPECT_EQ(ui.pointerUp(0, {640, 600}), nullptr);
    EXPECT_EQ(punchProbe->presses(), (Events{"down", "up", "click", "down", "up"}));
    EXPECT_EQ(punchProbe->data.back().pressPosition, glm::vec2(1100, 200));
    EXPECT_EQ(punchProbe->data.back().position, glm::vec2(640, 600));
    EXPECT_TRUE(stickProbe->events.empty());
}

TEST_F(PointerRouting, DragsStayWithThePressedWidgetAfterThresholdTravel) {
    ui.pointerDown(3, {200, 200});
    ui.pointerMove(3, {205, 200});  // under the drag threshold
    EXPECT_EQ(stickProbe->presses(), (Events{"down"}));
    ui.pointerMove(3, {215, 200});
    // Far outside the stick and over the punch button: the stick keeps the finger.
    ui.pointerMove(3, {1100, 200});
    ui.pointerUp(3, {1100, 200});
    EXPECT_EQ(stickProbe->presses(),
              (Events{"down", "begin drag", "drag", "drag", "up", "end drag"}));
    EXPECT_TRUE(punchProbe->presses().empty());
    const engine::PointerData& lastDrag = stickProbe->data[3];
    EXPECT_EQ(lastDrag.pointerId, 3);
    EXPECT_EQ(lastDrag.delta, glm::vec2(885, 0));
    EXPECT_EQ(lastDrag.dragObject, stick);
    EXPECT_EQ(lastDrag.hitObject, punch);
    EXPECT_TRUE(lastDrag.dragging);
}

TEST_F(PointerRouting, TwoFingersWorkTwoWidgetsAtOnce) {
    ui.pointerDown(0, {200, 200});  // thumb on the stick
    ui.pointerMove(0, {250, 230});
    ui.pointerDown(1, {1100, 200});  // other thumb on punch
    ui.pointerMove(0, {260, 240});
    EXPECT_EQ(ui.pointerUp(1, {1100, 200}), punch);
    EXPECT_TRUE(ui.isPointerDown(0));
    EXPECT_FALSE(ui.isPointerDown(1));
    ui.pointerMove(0, {270, 250});
    ui.pointerUp(0, {270, 250});

    EXPECT_EQ(punchProbe->presses(), (Events{"down", "up", "click"}));
    EXPECT_EQ(stickProbe->presses(),
              (Events{"down", "begin drag", "drag", "drag", "drag", "up", "click", "end drag"}));
    for (const engine::PointerData& d : stickProbe->data)
        EXPECT_EQ(d.pointerId, 0);
    for (const engine::PointerData& d : punchProbe->data)
        EXPECT_EQ(d.pointerId, 1);
}

TEST_F(PointerRouting, EventsOfTheFrameArriveInTheInputStep) {
    world.input().pushPointer({0, engine::PointerPhase::Down, {1100, 200}});
    world.input().pushPointer({0, engine::PointerPhase::Up, {1100, 200}});
    world.runFrames(1);
    EXPECT_EQ(punchProbe->presses(), (Events{"down", "up", "click"}));
    // Consumed with the frame: the next frame delivers nothing again.
    world.runFrames(1);
    EXPECT_EQ(punchProbe->presses().size(), 3u);
}

TEST_F(PointerRouting, AMissedReleaseIsMadeUpWhenTheFingerComesDownAgain) {
    ui.pointerDown(0, {1100, 200});
    ui.pointerDown(0, {200, 200});
    // The made-up release ends the old press without clicking it.
    EXPECT_EQ(punchProbe->presses(), (Events{"down", "up"}));
    EXPECT_EQ(stickProbe->presses(), (Events{"down"}));
    // Moves and releases of a finger that is not down reach nobody.
    ui.pointerUp(0, {200, 200});
    EXPECT_EQ(ui.pointerUp(0, {200, 200}), nullptr);
    EXPECT_EQ(stickProbe->presses(), (Events{"down", "up", "click"}));
}

TEST_F(PointerRouting, EnterAndExitFollowTheFinger) {
    SceneObject* caption = box("Caption", {75, 75}, {100, 40}, punch);
    ui.pointerDown(0, {1100, 200});  // lands on the caption inside the button
    EXPECT_EQ(punchProbe->events.front(), "enter");
    ui.pointerMove(0, {1100, 240});  // still the button, off the caption
    ui.pointerMove(0, {640, 600});   // off the button
    EXPECT_EQ(punchProbe->events, (Events{"enter", "down", "begin drag", "drag", "exit", "drag"}));
    ui.pointerMove(0, {1100, 240});
    ui.pointerUp(0, {1100, 240});
    // Lifting the finger leaves the button.
    EXPECT_EQ(punchProbe->events, (Events{"enter", "down", "begin drag", "drag", "exit", "drag",
                                          "enter", "drag", "up", "click", "end drag", "exit"}));
    EXPECT_EQ(ui.findTopmost({1100, 200}), caption);
}

TEST_F(PointerRouting, ACancelledPointerReleasesWithoutAClick) {
    ui.pointerDown(2, {200, 200});
    ui.pointerMove(2, {260, 200});
    ui.cancelPointer(2);
    EXPECT_EQ(stickProbe->presses(), (Events{"down", "begin drag", "drag", "up", "end drag"}));
    EXPECT_FALSE(ui.isPointerDown(2));
}

TEST_F(PointerRouting, AWidgetDestroyedWhilePressedIsForgotten) {
    ui.pointerDown(0, {1100, 200});
    world.destroyImmediate(punch);
    EXPECT_EQ(ui.pointerUp(0, {1100, 200}), nullptr);
    EXPECT_EQ(ui.pressedObject(0), nullptr);
    // The stick still works.
    EXPECT_EQ(ui.click({200, 200}), stick);
}

// Closes its popup the moment it is released, as a "close" button may.
class DestroyOnRelease : public engine::Component, public engine::PointerUpHandler {
  public:
    engine::SceneObject* popup = nullptr;
    void onPointerUp(const engine::PointerData&) override { world().destroyImmediate(popup); }
};

TEST_F(PointerRouting, AHandlerMayDestroyTheWidgetItWasCalledFor) {
    SceneObject* popup = box("Popup", {640, 360}, {300, 300});
    SceneObject* close = box("Close", {150, 150}, {60, 60}, popup);
    close->addComponent<DestroyOnRelease>()->popup = popup;
    // A second handler on the same object, which must be skipped once the object is gone.
    close->addComponent<uitest::PointerProbe>();
    ui.pointerDown(0, {640, 360});
    ui.pointerMove(0, {700, 360});
    EXPECT_EQ(ui.pointerUp(0, {640, 360}), nullptr);
    EXPECT_EQ(world.find("Popup"), nullptr);
    // Everything keeps working afterwards.
    EXPECT_EQ(ui.click({1100, 200}), punch);
}

TEST_F(PointerRouting, AFingerHeldThroughASceneChangeReachesNothingAfterwards) {
    world.registerScene("main_menu", [](engine::World& w) {
        SceneObject* canvas = engine::createCanvas(w, "MenuCanvas");
        SceneObject* play = engine::createWidget(w, "Play", canvas);
        play->addComponent<engine::Image>();
        play->addComponent<uitest::PointerProbe>();
    });
    ui.pointerDown(0, {200, 200});
    ASSERT_TRUE(world.loadScene("main_menu"));
    EXPECT_FALSE(ui.isPointerDown(0));
    EXPECT_EQ(ui.pointerUp(0, {640, 360}), nullptr);
    auto* probe = world.findObjectOfType<uitest::PointerProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(probe->events.empty());
    EXPECT_EQ(ui.click({640, 360}), &probe->object());
}

TEST_F(PointerRouting, ADragTakenOverByAParentEndsThePressWithoutAClick) {
    // A scrolling list under its entry: the entry listens for presses, the list for drags.
    SceneObject* list = box("List", {640, 360}, {400, 400});
    auto* listProbe = list->addComponent<uitest::PointerProbe>();
    SceneObject* entry = box("Entry", {200, 200}, {300, 80}, list);
    auto* pressOnly = entry->addComponent<PressOnly>();

    ui.pointerDown(0, {640, 360});
    ui.pointerMove(0, {640, 300});
    ui.pointerUp(0, {640, 360});
    EXPECT_EQ(pressOnly->events, (Events{"down", "up"}));
    EXPECT_EQ(listProbe->presses(), (Events{"begin drag", "drag", "end drag"}));
}

}  // namespace
