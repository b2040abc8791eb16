/*
 * Collects a scenery's decoration in named sections and turns each into at most three mesh objects
 * under one root, while colliders and markers become objects under that root at once. Dressing has
 * no object until finish(), so a builder fills its sections, calls finish(), then shiftAlong() if
 * the place was laid out round its own centre. Whatever is added after the shift needs final
 * coordinates.
 */
#include "game/sceneries/SceneryKit.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/MeshRenderer.h"
#include "game/sceneries/Sceneries.h"

void DressingBatch::attach(engine::World& world, engine::SceneObject& owner,
                           const std::string& name) {
    if (!lit.empty()) {
        engine::SceneObject* o = world.createObject(name, &owner);
        o->addComponent<engine::MeshRenderer>(lit.build(name));
    }
    if (!glow.empty()) {
        engine::SceneObject* o = world.createObject(name + "Glow", &owner);
        o->addComponent<engine::MeshRenderer>(glow.build(name + "Glow"))->glow = 1.0f;
    }
    if (!haze.empty()) {
        engine::SceneObject* o = world.createObject(name + "Haze", &owner);
        // Below full opacity the renderer draws it blended, after everything solid; the
        // vertices carry the real see-through amounts.
        auto* r = o->addComponent<engine::MeshRenderer>(haze.build(name + "Haze"),
                                                        glm::vec4(1.0f, 1.0f, 1.0f, 0.99f));
        r->glow = 1.0f;
    }
}

SceneryKit::SceneryKit(engine::World& world, const char* name)
    : world_(world), root_(world.createObject(name)) {}

// A known name reopens its batch, so several functions can fill one section: fans() adds its mast
// to the "Kit" that rooftopKit() began.
DressingBatch& SceneryKit::section(const std::string& name) {
    for (auto& s : sections_) {
        if (s->name == name) {
            current_ = s.get();
            return s->batch;
        }
    }
    // Each section has its own allocation, so batch references handed out earlier survive the
    // vector growing.
    sections_.push_back(std::make_unique<Section>());
    current_ = sections_.back().get();
    current_->name = name;
    return current_->batch;
}

DressingBatch& SceneryKit::current() {
    return current_ ? current_->batch : section("Dressing");
}

engine::SceneObject* SceneryKit::ground(const glm::vec3& top, const glm::vec2& size) {
    engine::SceneObject* g = world_.createObject("Ground", root_);
    g->setLayer(engine::Layers::index("Environment"));
    // The collider is 1 thick and placed by its centre: a top at y 0 puts the centre at -0.5.
    g->transform().setPosition(top - glm::vec3(0.0f, 0.5f, 0.0f));
    g->addComponent<engine::BoxCollider>()->setSize({size.x, 1.0f, size.y});
    return g;
}

engine::SceneObject* SceneryKit::wall(const char* name, const glm::vec3& centre,
                                      const glm::vec3& size, int layer) {
    engine::SceneObject* w = world_.createObject(name, root_);
    w->setTag(sceneries::kWallTag);
    w->setLayer(layer);
    w->transform().setPosition(centre);
    w->addComponent<engine::BoxCollider>()->setSize(size);
    return w;
}

engine::SceneObject* SceneryKit::solid(const char* name, const glm::vec3& centre,
                                       const glm::vec3& size) {
    engine::SceneObject* s = world_.createObject(name, root_);
    s->setLayer(engine::Layers::index("Environment"));
    s->transform().setPosition(centre);
    s->addComponent<engine::BoxCollider>()->setSize(size);
    return s;
}

engine::SceneObject* SceneryKit::marker(const char* name, const glm::vec3& at) {
    engine::SceneObject* m = world_.createObject(name, root_);
    m->transform().setPosition(at);
    return m;
}

engine::SceneObject* SceneryKit::finish() {
    for (auto& s : sections_)
        s->batch.attach(world_, *root_, s->name);
    // This ends the life of every reference section() returned, and keeps a second finish() from
    // making the same meshes again.
    sections_.clear();
    current_ = nullptr;
    return root_;
}

void SceneryKit::shiftAlong(float dx) {
    // Direct children carry their own descendants along, so each is moved once; with dx -11 a fan
    // at x 1 lands at -10. Repeated calls add up.
    for (engine::Transform* child : root_->transform().children())
        child->setLocalPosition(child->localPosition() + glm::vec3(dx, 0.0f, 0.0f));
}
