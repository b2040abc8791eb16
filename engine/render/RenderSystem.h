#pragma once
// The frame loop's render step: calls the installed renderer after late update. A world
// service: world.system<engine::RenderSystem>().
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/render/Renderer.h"

namespace engine {

class World;

class RenderSystem : public Subsystem {
  public:
    explicit RenderSystem(World& world) : world_(world) {}

    void setRenderer(std::shared_ptr<Renderer> renderer) { renderer_ = std::move(renderer); }
    Renderer* renderer() const { return renderer_.get(); }
    std::uint64_t framesRendered() const { return framesRendered_; }

    void render() override;
    bool readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height);

  private:
    World& world_;
    std::shared_ptr<Renderer> renderer_;
    std::uint64_t framesRendered_ = 0;
};

}  // namespace engine
