#pragma once
// The frame loop's render step: calls the installed renderer after late update. It also
// keeps the lists of cameras, mesh renderers and particle emitters that are on (active and
// enabled), so neither the renderer nor "is it on screen" has to search the world. A world
// service: world.system<engine::RenderSystem>().
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/render/Renderer.h"

namespace engine {

class Camera;
class MeshRenderer;
class ParticleEmitter;
class World;

class RenderSystem : public Subsystem {
  public:
    explicit RenderSystem(World& world) : world_(world) {}

    void setRenderer(std::shared_ptr<Renderer> renderer) { renderer_ = std::move(renderer); }
    Renderer* renderer() const { return renderer_.get(); }
    std::uint64_t framesRendered() const { return framesRendered_; }

    void render() override;
    bool readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height);

    // In the order they were switched on.
    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<MeshRenderer*>& meshRenderers() const { return meshRenderers_; }
    const std::vector<ParticleEmitter*>& particleEmitters() const { return emitters_; }

    // Called by the components as they are switched on and off.
    void add(Camera* c) { cameras_.push_back(c); }
    void add(MeshRenderer* r) { meshRenderers_.push_back(r); }
    void add(ParticleEmitter* e) { emitters_.push_back(e); }
    void remove(Camera* c) { erase(cameras_, c); }
    void remove(MeshRenderer* r) { erase(meshRenderers_, r); }
    void remove(ParticleEmitter* e) { erase(emitters_, e); }

  private:
    template <class T>
    static void erase(std::vector<T*>& list, T* item) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i] == item) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    World& world_;
    std::shared_ptr<Renderer> renderer_;
    std::uint64_t framesRendered_ = 0;
    std::vector<Camera*> cameras_;
    std::vector<MeshRenderer*> meshRenderers_;
    std::vector<ParticleEmitter*> emitters_;
};

}  // namespace engine
