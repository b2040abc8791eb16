/*
 * Feeds hand-made SDL events to an InputMapper and checks what it leaves in an engine InputState,
 * so no window or device is needed. The mapper remembers what is held from one event to the next,
 * so each test has its own mapper and state, and the order of its events matters. Keys and
 * pointers show up as soon as an event is handled, axes after updateAxes, and endFrame parts one
 * frame's presses from the next.
 */
#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include "platform/window/InputMapper.h"

namespace platform {
namespace {

SDL_Event key(SDL_Scancode code, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// SDL_Event is a union, so only the member that belongs to the type is filled in; presses and
// releases share the button one.
SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
    }
    return e;
}

// SDL gives finger positions as shares of the window from 0 to 1, counted from the top-left.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST(InputMapper, KeysArriveByTheirLowerCaseNames) {
    struct Case {
        SDL_Scancode code;
        const char* name;
    };
    for (Case c : {Case{SDL_SCANCODE_J, "j"}, Case{SDL_SCANCODE_SPACE, "space"},
                   Case{SDL_SCANCODE_LSHIFT, "left shift"}, Case{SDL_SCANCODE_ESCAPE, "escape"},
                   Case{SDL_SCANCODE_LEFT, "left"}, Case{SDL_SCANCODE_UP, "up"},
                   Case{SDL_SCANCODE_W, "w"}, Case{SDL_SCANCODE_RETURN, "return"}}) {
        EXPECT_EQ(InputMapper::keyName(c.code), c.name);
    }
    InputMapper mapper;
    engine::InputState input;
    mapper.handle(key(SDL_SCANCODE_K, true), input);
    EXPECT_TRUE(input.keyDown("k"));
    // Ending the frame forgets that the key went down but not that it is held.
    input.endFrame();
    mapper.handle(key(SDL_SCANCODE_K, true, true), input);  // held: the repeat is no new press
    EXPECT_FALSE(input.keyDown("k"));
    EXPECT_TRUE(input.key("k"));
    mapper.handle(key(SDL_SCANCODE_K, false), input);
    EXPECT_TRUE(input.keyUp("k"));
    EXPECT_FALSE(input.key("k"));
}

TEST(InputMapper, TheMouseIsFingerZeroFromTheBottomLeftInPixels) {
    InputMapper mapper;
    mapper.setSizes({640, 360}, {1280, 720});  // a high-density screen: two pixels per unit
    engine::InputState input;
    mapper.handle(mouse(SDL_MOUSEMOTION, 5, 5), input);  // hovering is no touch
    mapper.handle(mouse(SDL_MOUSEBUTTONDOWN, 100, 60), input);
    mapper.handle(mouse(SDL_MOUSEMOTION, 110, 60), input);
    mapper.handle(mouse(SDL_MOUSEBUTTONUP, 110, 60), input);
    mapper.handle(mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID), input);  // from a touch
    const auto& events = input.pointerEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].phase, engine::PointerPhase::Down);
    // Two pixels per unit turn (100, 60) into (200, 120), and counting from the bottom makes that
    // 720 - 120 = 600.
    EXPECT_EQ(events[0].position, glm::vec2(200, 600));
    EXPECT_EQ(events[1].phase, engine::PointerPhase::Move);
    EXPECT_EQ(events[1].position, glm::vec2(220, 600));
    EXPECT_EQ(events[2].phase, engine::PointerPhase::Up);
    for (const auto& e : events)
        EXPECT_EQ(e.id, 0);
}

TEST(InputMapper, FingersGetSmallNumbersOfTheirOwn) {
    InputMapper mapper;
    mapper.setSizes({1280, 720}, {1280, 720});
    engine::InputState input;
    mapper.handle(finger(SDL_FINGERDOWN, 9001, 0.25f, 0.5f), input);
    mapper.handle(finger(SDL_FINGERDOWN, 42, 0.75f, 0.0f), input);
    mapper.handle(finger(SDL_FINGERUP, 9001, 0.25f, 0.5f), input);
    mapper.handle(finger(SDL_FINGERDOWN, 7, 0.5f, 1.0f), input);        // takes the freed number
    mapper.handle(finger(SDL_FINGERMOTION, 12345, 0.5f, 0.5f), input);  // never went down
    const auto& ev = input.pointerEvents();
    ASSERT_EQ(ev.size(), 4u);
    // Number 0 is the mouse's, so fingers start at 1. SDL's id 9001 gets 1 and 42 gets 2; once
    // 9001 lifts, the finger with id 7 takes over 1.
    EXPECT_EQ(ev[0].id, 1);
    // A quarter of 1280 is 320, and half of 720 is 360 from either edge.
    EXPECT_EQ(ev[0].position, glm::vec2(320, 360));
    EXPECT_EQ(ev[1].id, 2);
    EXPECT_EQ(ev[1].position, glm::vec2(960, 720));
    EXPECT_EQ(ev[2].id, 1);
    EXPECT_EQ(ev[2].phase, engine::PointerPhase::Up);
    EXPECT_EQ(ev[3].id, 1);
    EXPECT_EQ(ev[3].position, glm::vec2(640, 0));
    EXPECT_TRUE(input.touchSupported);
}

TEST(InputMapper, AxesComeFromTheStickPastItsDeadZoneOrFromTheKeys) {
    InputMapper mapper;
    engine::InputState input;
    SDL_Event stick{};
    stick.type = SDL_CONTROLLERAXISMOTION;
    stick.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    // 3000 of 32767 is about 0.09, below the dead zone of 0.2.
    stick.caxis.value = 3000;  // inside the dead zone
    mapper.handle(stick, input);
    mapper.handle(key(SDL_SCANCODE_A, true), input);
    mapper.updateAxes(input);
    EXPECT_EQ(input.axis("Horizontal"), -1.0f) << "the keys drive it while the stick rests";

    stick.caxis.value = 32767;
    mapper.handle(stick, input);
    stick.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    stick.caxis.value = -16384;  // pushed up
    mapper.handle(stick, input);
    mapper.updateAxes(input);
    EXPECT_FLOAT_EQ(input.axis("Horizontal"), 1.0f);
    // SDL's stick axis grows downwards, so -16384 becomes about 0.5 upwards. The range past the
    // dead zone is stretched back to 0 to 1, giving 0.3 / 0.8 = 0.375.
    EXPECT_NEAR(input.axis("Vertical"), (0.5f - 0.2f) / 0.8f, 1e-3f);
}

TEST(InputMapper, ControllerButtonsHaveNumbersAndNames) {
    InputMapper mapper;
    engine::InputState input;
    SDL_Event b{};
    b.type = SDL_CONTROLLERBUTTONDOWN;
    b.cbutton.button = SDL_CONTROLLER_BUTTON_X;
    mapper.handle(b, input);
    // One press is known under two names, a number and a button name.
    EXPECT_TRUE(input.keyDown("joystick button 2"));
    EXPECT_TRUE(input.key("gamepad x"));
    b.type = SDL_CONTROLLERBUTTONUP;
    mapper.handle(b, input);
    EXPECT_FALSE(input.key("joystick button 2"));
    EXPECT_EQ(InputMapper::joystickButtonNumber(SDL_CONTROLLER_BUTTON_START), 7);
    // A button without a number of its own gives -1.
    EXPECT_EQ(InputMapper::joystickButtonNumber(SDL_CONTROLLER_BUTTON_DPAD_UP), -1);
}

TEST(InputMapper, LosingTheWindowLetsGoOfEverythingHeld) {
    InputMapper mapper;
    mapper.setSizes({1280, 720}, {1280, 720});
    engine::InputState input;
    mapper.handle(key(SDL_SCANCODE_D, true), input);
    mapper.handle(mouse(SDL_MOUSEBUTTONDOWN, 100, 700), input);
    // The presses are cleared away first, so the single pointer event found below is the release.
    input.endFrame();
    mapper.releaseEverything(input);
    EXPECT_FALSE(input.key("d"));
    EXPECT_TRUE(input.keyUp("d"));
    EXPECT_FALSE(input.key("mouse 0"));
    ASSERT_EQ(input.pointerEvents().size(), 1u);
    EXPECT_EQ(input.pointerEvents()[0].phase, engine::PointerPhase::Up);
    // The release happens where the pointer was last seen: 700 from the top is 720 - 700 = 20 from
    // the bottom.
    EXPECT_EQ(input.pointerEvents()[0].position, glm::vec2(100, 20));
    mapper.updateAxes(input);
    EXPECT_EQ(input.axis("Horizontal"), 0.0f);
}

}  // namespace
}  // namespace platform
