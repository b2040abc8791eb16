/*
 * Turns calls from code into input: a widget is looked up, the centre of its screen rectangle is
 * taken, and UiSystem gets pointer events there. Actions skip the pointer and go to the
 * InputManager, and sliders are set directly. No state is kept here; whether the stick is held is
 * asked of UiSystem by pointer id. The stick and the buttons have separate ids, so a button can be
 * tapped while the stick stays pushed.
 */
#include "autoplay/InputDriving.h"

#include <string>

#include "combat/InputManager.h"
#include "combat/UIJoystick.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"

namespace InputDriving {

namespace {

// Returns false so that a caller can log and give up in one statement.
bool fail(std::string why) {
    engine::Log::warning(why);
    return false;
}

// True means the manager was handed the action, not that a move came of it.
bool sendAction(engine::World& world, std::string_view action, BUTTONSTATE state) {
    auto* manager = world.findObjectOfType<InputManager>();
    if (!manager) return fail("input: no InputManager in the scene for " + std::string(action));
    manager->OnTouchScreenInputEvent(std::string(action), state);
    return true;
}

engine::RectTransform* widgetNamed(engine::World& world, std::string_view name) {
    engine::SceneObject* o = world.find(name);
    return o ? o->getComponent<engine::RectTransform>() : nullptr;
}

glm::vec2 centreOf(const engine::RectTransform& rect) {
    return rect.screenRect().center();
}

// The tagged object is preferred; the search by type covers a scene where the tag leads to no
// stick.
UIJoystick* theStick(engine::World& world) {
    if (engine::SceneObject* tagged = world.findWithTag("JoyStick")) {
        if (auto* stick = tagged->getComponentInChildren<UIJoystick>()) return stick;
    }
    return world.findObjectOfType<UIJoystick>();
}

}  // namespace

bool pressAction(engine::World& world, std::string_view action) {
    return sendAction(world, action, BUTTONSTATE::PRESS);
}

bool releaseAction(engine::World& world, std::string_view action) {
    return sendAction(world, action, BUTTONSTATE::RELEASE);
}

bool pushStick(engine::World& world, glm::vec2 direction) {
    UIJoystick* stick = theStick(world);
    auto* rect = stick ? stick->object().getComponent<engine::RectTransform>() : nullptr;
    if (!rect) return fail("input: no on-screen stick to push");
    // Stick units to screen pixels: the stick's rectangle on screen against its own size.
    const glm::vec2 local = rect->rect().size();
    const glm::vec2 screen = rect->screenRect().size();
    // A stick 200 units wide drawn 300 pixels wide gives 1.5, so radius 50 and direction (1, 0)
    // put the finger 75 pixels right of the centre. A side without size falls back to 1, avoiding
    // a division by zero.
    const glm::vec2 scale(local.x > 0 ? screen.x / local.x : 1.0f,
                          local.y > 0 ? screen.y / local.y : 1.0f);
    const glm::vec2 target = centreOf(*rect) + direction * stick->radius * scale;
    engine::UiSystem& ui = world.system<engine::UiSystem>();
    // The finger goes down at the centre only on the first push; later calls just move it.
    if (!ui.isPointerDown(kStickPointer)) ui.pointerDown(kStickPointer, centreOf(*rect));
    ui.pointerMove(kStickPointer, target);
    return true;
}

bool releaseStick(engine::World& world) {
    engine::UiSystem& ui = world.system<engine::UiSystem>();
    if (!ui.isPointerDown(kStickPointer)) return fail("input: the stick is not held");
    UIJoystick* stick = theStick(world);
    auto* rect = stick ? stick->object().getComponent<engine::RectTransform>() : nullptr;
    // The finger is lifted even when the stick has gone, or the id would stay down and the next
    // push would skip its pointerDown.
    ui.pointerUp(kStickPointer, rect ? centreOf(*rect) : glm::vec2(0.0f));
    return true;
}

bool holdButton(engine::World& world, std::string_view objectName) {
    engine::RectTransform* rect = widgetNamed(world, objectName);
    if (!rect) return fail("input: no on-screen widget named " + std::string(objectName));
    world.system<engine::UiSystem>().pointerDown(kButtonPointer, centreOf(*rect));
    return true;
}

bool releaseButton(engine::World& world, std::string_view objectName) {
    engine::RectTransform* rect = widgetNamed(world, objectName);
    if (!rect) return fail("input: no on-screen widget named " + std::string(objectName));
    world.system<engine::UiSystem>().pointerUp(kButtonPointer, centreOf(*rect));
    return true;
}

bool tapButton(engine::World& world, std::string_view objectName) {
    // A missing widget stops at the hold, so it is logged once, not twice.
    return holdButton(world, objectName) && releaseButton(world, objectName);
}

bool tapWidget(engine::World& world, const engine::SceneObject& widget) {
    // Works on the object itself, so no name lookup can pick another widget that shares its name.
    auto* rect = widget.getComponent<engine::RectTransform>();
    if (!rect) return fail("input: " + widget.name() + " is not an on-screen widget");
    engine::UiSystem& ui = world.system<engine::UiSystem>();
    ui.pointerDown(kButtonPointer, centreOf(*rect));
    ui.pointerUp(kButtonPointer, centreOf(*rect));
    return true;
}

bool setSlider(engine::World& world, std::string_view objectName, float value) {
    engine::SceneObject* o = world.find(objectName);
    auto* slider = o ? o->getComponent<engine::Slider>() : nullptr;
    if (!slider) return fail("input: no slider named " + std::string(objectName));
    slider->setValue(value);
    return true;
}

bool soundPlayed(engine::World& world, std::string_view clipName) {
    auto* audio = world.service<engine::AudioSystem>();
    // Without an audio service the answer is simply false, with nothing logged.
    return audio && audio->wasPlayed(clipName);
}

}  // namespace InputDriving
