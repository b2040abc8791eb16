#pragma once
// What every scenery is built with. Dressing goes into a few large meshes: each section of a
// scenery (the shop row, the crowd, the sky) gets one lit mesh and one glowing mesh (lit
// windows, neon, lamps), so a whole street draws in a handful of calls. Physics pieces
// (ground, walls, solid props) and markers are objects of their own under the root.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/MeshBuilder.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

// One lit and one glowing mesh, handed to renderers under an object by attach().
struct DressingBatch {
    // Lit by the scene, glowing in its own colours, and glowing see-through (light pools,
    // beams, haze), which draws after the solid meshes.
    engine::MeshBuilder lit;
    engine::MeshBuilder glow;
    engine::MeshBuilder haze;

    // Children "<name>", "<name>Glow" and "<name>Haze" of `owner` draw what was added; empty
    // parts make none.
    void attach(engine::World& world, engine::SceneObject& owner, const std::string& name);
};

class SceneryKit {
  public:
    SceneryKit(engine::World& world, const char* name);

    engine::World& world() const { return world_; }
    engine::SceneObject* root() const { return root_; }

    // The section later dressing goes into; a new name starts a new pair of meshes.
    DressingBatch& section(const std::string& name);
    engine::MeshBuilder& lit() { return current().lit; }
    engine::MeshBuilder& glow() { return current().glow; }
    engine::MeshBuilder& haze() { return current().haze; }

    // A box collider on "Environment" whose top is the floor at `top`; bodies never fall off it.
    engine::SceneObject* ground(const glm::vec3& top, const glm::vec2& size);
    // A wall of the fight tagged "areaRestrict" on the given layer; no mesh (walls toward the
    // camera must not hide the fight, the others are dressed as the scenery likes).
    engine::SceneObject* wall(const char* name, const glm::vec3& centre, const glm::vec3& size,
                              int layer);
    // A collider on "Environment" that stops every body: parked cars, crates, pillars.
    engine::SceneObject* solid(const char* name, const glm::vec3& centre, const glm::vec3& size);
    engine::SceneObject* marker(const char* name, const glm::vec3& at);

    // Makes the renderers of every section; returns the root.
    engine::SceneObject* finish();
    // Moves everything under the root so far by `dx` along the street: a place laid out round
    // its own centre is set where the fight happens.
    void shiftAlong(float dx);

  private:
    DressingBatch& current();

    struct Section {
        std::string name;
        DressingBatch batch;
    };
    engine::World& world_;
    engine::SceneObject* root_;
    std::vector<std::unique_ptr<Section>> sections_;
    Section* current_ = nullptr;
};
