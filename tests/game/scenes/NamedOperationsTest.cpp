// Every name the content places for the logic to answer reaches an operation that is bound:
// each event of each animation clip reaches a component of the animated model, and each
// button, slider and toggle binding reaches a component of its target. Walks every scene the
// game builds and every template it registers, inactive objects included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/BoundOperation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "game/scenes/GameScenes.h"
#include "game/sounds/SoundCatalogue.h"

namespace {

// Looks at this object's own components and not at its parents or children, so an operation bound
// elsewhere in the model does not count.
bool anyComponentHas(const engine::SceneObject& o, engine::Name operation) {
    for (const auto& c : o.components())
        if (c->hasOperation(operation)) return true;
    return false;
}

// Faults are collected instead of asserted, so one run lists them all. An animator without a
// controller and a state without a clip have no events to check and are passed over. A clip used
// by two states is checked, and reported, twice.
void checkClipEvents(const engine::Animator& animator, const std::string& where,
                     std::vector<std::string>& faults) {
    if (!animator.controller()) return;
    for (const engine::AnimatorState& state : animator.controller()->states()) {
        if (!state.clip) continue;
        for (const engine::AnimationEvent& e : state.clip->events()) {
            if (anyComponentHas(animator.object(), e.operation)) continue;
            faults.push_back(where + ": clip '" + state.clip->name() + "' of '" +
                             animator.object().name() + "' sends '" + e.operation.str() +
                             "', which no component of the model binds");
        }
    }
}

// A template because click and value-changed events need not share a type; it asks only for a
// bindings list of BoundOperation. A binding without a target is written as bound on 'nothing',
// which keeps the message from reading a null pointer.
template <class Event>
void checkBindings(const Event& event, const engine::SceneObject& widget, const std::string& where,
                   std::vector<std::string>& faults) {
    for (const engine::BoundOperation& b : event.bindings) {
        if (engine::bindingResolves(b)) continue;
        faults.push_back(where + ": '" + widget.name() + "' is bound to '" + b.operation.str() +
                         "' on '" + (b.target ? b.target->name() : std::string("nothing")) +
                         "', which none of its components binds");
    }
}

// The casts pick out the component kinds that carry names to check, and other components are
// ignored. The text in where starts each fault, so that a line in the joined list can be traced to
// its scene or template.
void checkObjects(const std::vector<engine::SceneObject*>& objects, const std::string& where,
                  std::vector<std::string>& faults) {
    for (engine::SceneObject* o : objects) {
        for (const auto& c : o->components()) {
            if (auto* a = dynamic_cast<const engine::Animator*>(c.get()))
                checkClipEvents(*a, where, faults);
            if (auto* b = dynamic_cast<const engine::Button*>(c.get()))
                checkBindings(b->onClick, *o, where, faults);
            if (auto* s = dynamic_cast<const engine::Slider*>(c.get()))
                checkBindings(s->onValueChanged, *o, where, faults);
            if (auto* t = dynamic_cast<const engine::Toggle*>(c.get()))
                checkBindings(t->onValueChanged, *o, where, faults);
        }
    }
}

// Adds the object itself and then its children, depth first, whether active or not. It appends to
// out without clearing it, so the caller passes an empty list.
void descendants(engine::SceneObject* o, std::vector<engine::SceneObject*>& out) {
    out.push_back(o);
    for (engine::Transform* child : o->transform().children())
        descendants(&child->object(), out);
}

// No faults give an empty string, so comparing with "" passes exactly when the list is empty, and
// a failure prints each fault on its own line.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines)
        out += l + "\n";
    return out;
}

// Has to run before a scene is loaded or the scene names are read, since this is where the scenes
// are registered.
void setUp(engine::World& world) {
    engine::Log::setEcho(false);
    world.system<engine::UiSystem>();
    installGameSounds(world);
    registerGameScenes(world);
}

}  // namespace

TEST(NamedOperations, EveryClipEventAndBindingOfEverySceneReachesABoundOperation) {
    engine::World world;
    setUp(world);
    std::vector<std::string> faults;
    // With no scenes registered the loop would check nothing and the test would pass, so an empty
    // list is a failure in itself.
    ASSERT_FALSE(world.sceneNames().empty());
    for (const std::string& scene : world.sceneNames()) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(world.loadScene(scene));
        world.step(1.0f / 60.0f);  // what scenes wire up as they start counts too
        checkObjects(world.objects(true), "scene " + scene, faults);
    }
    EXPECT_EQ(joined(faults), "");
}

TEST(NamedOperations, EveryClipEventAndBindingOfEveryTemplateReachesABoundOperation) {
    engine::World world;
    setUp(world);
    ASSERT_TRUE(world.loadScene(defaultSceneName()));
    std::vector<std::string> faults;
    // The names are held in a list of their own, so spawning and destroying objects in the loop
    // cannot disturb the walk over them.
    const std::vector<std::string> names = world.system<engine::Resources>().templateNames();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        engine::SceneObject* spawned = world.system<engine::Resources>().spawn(name);
        // A template that yields no object is recorded as a fault, and the remaining ones are
        // still checked.
        if (!spawned) {
            faults.push_back("template " + name + " spawns nothing");
            continue;
        }
        std::vector<engine::SceneObject*> objects;
        // Gathers just the spawned tree; asking the World for its objects would bring in the
        // loaded scene as well. Unlike the scenes, a template is checked as spawned, before a
        // frame has run.
        descendants(spawned, objects);
        checkObjects(objects, "template " + name, faults);
        // Removed and followed by a frame before the next spawn, so the templates do not pile up
        // in the World.
        world.destroy(spawned);
        world.step(1.0f / 60.0f);
    }
    EXPECT_EQ(joined(faults), "");
}
