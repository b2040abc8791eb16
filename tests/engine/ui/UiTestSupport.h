#pragma once
// A world with a screen, a canvas and the interface service, plus components that record
// what reached them.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/UiSystem.h"

namespace uitest {

// Receives bound operations and writes down each call.
class Recorder : public engine::Component {
    KE_COMPONENT(Recorder, engine::Component)
  public:
    std::vector<std::string> calls;

    void Play() { calls.push_back("Play"); }
    void Pick(int n) { calls.push_back("Pick " + std::to_string(n)); }
    void Volume(float v) { calls.push_back("Volume " + std::to_string(v)); }
    void Sound(bool on) { calls.push_back(on ? "Sound on" : "Sound off"); }
    void Pressed(std::shared_ptr<engine::SceneObject> button) {
        calls.push_back("Pressed " + (button ? button->name() : std::string("nothing")));
    }

    static void bindOperations(engine::Operations<Recorder>& ops) {
        ops.bind<&Recorder::Play>(engine::Name("Play"))
            .bind<&Recorder::Pick>(engine::Name("Pick"))
            .bind<&Recorder::Volume>(engine::Name("Volume"))
            .bind<&Recorder::Sound>(engine::Name("Sound"))
            .bind<&Recorder::Pressed>(engine::Name("Pressed"));
    }
};

// Hears every pointer event and writes it down as "down", "drag (x,y)", "click" ...
class PointerProbe : public engine::Component,
                     public engine::PointerDownHandler,
                     public engine::PointerUpHandler,
                     public engine::PointerClickHandler,
                     public engine::PointerEnterHandler,
                     public engine::PointerExitHandler,
                     public engine::DragHandler {
    KE_COMPONENT(PointerProbe, engine::Component)
  public:
    std::vector<std::string> events;
    std::vector<engine::PointerData> data;  // of the events other than enter and exit

    void onPointerDown(const engine::PointerData& p) override { note("down", p); }
    void onPointerUp(const engine::PointerData& p) override { note("up", p); }
    void onPointerClick(const engine::PointerData& p) override { note("click", p); }
    void onPointerEnter(const engine::PointerData& p) override { note("enter", p); }
    void onPointerExit(const engine::PointerData& p) override { note("exit", p); }
    void onBeginDrag(const engine::PointerData& p) override { note("begin drag", p); }
    void onDrag(const engine::PointerData& p) override { note("drag", p); }
    void onEndDrag(const engine::PointerData& p) override { note("end drag", p); }

    // Events other than hovering, which most tests do not care about.
    std::vector<std::string> presses() const {
        std::vector<std::string> out;
        for (const std::string& e : events) {
            if (e != "enter" && e != "exit") out.push_back(e);
        }
        return out;
    }

  private:
    void note(const char* what, const engine::PointerData& p) {
        events.emplace_back(what);
        if (std::string(what) != "enter" && std::string(what) != "exit") data.push_back(p);
    }
};

class UiFixture : public ::testing::Test {
  protected:
    explicit UiFixture(glm::vec2 screen = {1280.0f, 720.0f}) {
        world.input().screenSize = screen;
        canvasObject = engine::createCanvas(world, "Canvas");
        canvas = canvasObject->getComponent<engine::Canvas>();
    }

    // An image laid out by its centre and size in canvas units (anchored at the lower left).
    engine::SceneObject* box(const std::string& name, glm::vec2 centre, glm::vec2 size,
                             engine::SceneObject* parent = nullptr) {
        engine::SceneObject* o = engine::createWidget(world, name, parent ? parent : canvasObject);
        engine::layOut(*o, {0, 0}, {0, 0}, {0.5f, 0.5f}, centre, size);
        o->addComponent<engine::Image>();
        return o;
    }

    engine::World world;
    engine::UiSystem& ui = world.system<engine::UiSystem>();
    engine::SceneObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};

}  // namespace uitest
