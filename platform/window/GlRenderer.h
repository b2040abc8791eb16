#pragma once
// The OpenGL renderer: lit meshes under one directional light with ambient and fog, blob
// shadows, particles, then the interface widgets over the scene. Works on GL 3.3 core and on
// GLES 3.0 with the same shaders.
//
// Make the context current and load `gl` first (WindowApp does both), then initialise().
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/MeshDetail.h"
#include "engine/render/Renderer.h"
#include "platform/window/GlMeshCache.h"
#include "platform/window/GlPictureCache.h"
#include "platform/window/GlProgram.h"
#include "platform/window/GlQuadBatch.h"
#include "platform/window/GlQuadShader.h"
#include "platform/window/GlTexture.h"
#include "platform/window/MeshDrawOrder.h"

namespace engine {
class Camera;
class MeshRenderer;
class ParticleEmitter;
class RenderSettings;
struct UiDrawList;
struct RgbaPicture;
}  // namespace engine

namespace platform {

class UiPainter;

class GlRenderer : public engine::Renderer {
  public:
    // Pictures by name (sprites of images, textures of raw images and of meshes); null when
    // unknown. Without one the world's Resources are asked.
    using PictureLookup = GlPictureCache::Lookup;
    // The interface to draw over the scene this frame (null draws none). Without a source
    // of its own the renderer draws the world's UiSystem.
    using UiSource = std::function<const engine::UiDrawList*(engine::World&)>;

    struct FrameStats {
        int meshesDrawn = 0;
        int meshesCulled = 0;
        int shadows = 0;
        int particles = 0;
        int widgets = 0;
        int drawCalls = 0;  // every draw the frame made, meshes, quads and widgets alike
        int meshTriangles = 0;
    };

    GlRenderer();
    ~GlRenderer() override;

    // Lights surfaces per vertex instead of per pixel (see shaders::kVertexLitMeshVertex);
    // set before initialise.
    void setVertexLighting(bool on) { vertexLighting_ = on; }
    bool vertexLighting() const { return vertexLighting_; }
    bool initialise(bool gles);
    void setDrawableSize(int width, int height);
    // The scene is drawn at this share of the window's size (0.25 to 1) and stretched over
    // it; the interface stays sharp at full size. Below 1 it saves a software renderer most
    // of its fill work.
    void setRenderScale(float scale);
    // A window without a depth buffer has the scene drawn into the renderer's own target at
    // any scale, then copied over it.
    void setWindowHasDepth(bool on) { windowDepth_ = on; }
    bool windowHasDepth() const { return windowDepth_; }
    float renderScale() const { return renderScale_; }
    void setPictureLookup(PictureLookup lookup);
    void setUiSource(UiSource source) { uiSource_ = std::move(source); }

    void render(engine::World& world) override;
    // The back buffer as drawn so far (call it before the swap), rows from the top.
    bool readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) override;
    const FrameStats& lastFrame() const { return stats_; }
    UiPainter& ui() { return *ui_; }

  private:
    struct MeshUniforms {
        GLint viewProjection, towardsLight, lightColour, ambient, cameraPosition, fogColour, fog,
            texture;
    };
    void drawScene(engine::World& world, const engine::Camera& camera);
    // The off-screen target the scene is drawn into below full scale; false when it cannot
    // be had (the scene is drawn at full size then).
    bool sceneTarget(int width, int height);
    void releaseSceneTarget();
    // The scene's target stretched over the whole window, smoothed or texel by texel.
    void copySceneOverWindow(bool smooth);
    void setMeshFrame(const engine::Camera& camera, const engine::RenderSettings& settings);
    // Adds a copy to `into` (nothing for a mesh that cannot be drawn).
    void queueMesh(std::vector<MeshDraw>& into, const std::shared_ptr<engine::Mesh>& mesh,
                   const GlTexture* texture, const glm::mat4& model, const glm::vec4& colour,
                   const glm::vec3& emissive, float glow, float reach = 0.0f);
    void queueRenderer(std::vector<MeshDraw>& into, const engine::MeshRenderer& renderer,
                       const glm::mat4& model, float reach = 0.0f);
    // Opaque copies in runs, the nearest first (see MeshDrawOrder).
    void drawOpaque();
    // Draws the list in its order, one instanced call for each run of copies that share
    // their mesh and texture.
    void drawRuns(const std::vector<MeshDraw>& draws);
    void setInstanceAttributes(std::size_t firstCopy);
    void drawShadows(engine::World& world, const engine::RenderSettings& settings,
                     const glm::mat4& viewProjection);
    void drawParticles(engine::World& world, const engine::Camera& camera,
                       const glm::mat4& viewProjection);

    bool ready_ = false;
    bool gles_ = false;
    int width_ = 1280;
    int height_ = 720;
    GlProgram meshProgram_;
    GlQuadShader quadShader_;
    MeshUniforms mesh_{};
    GlMeshCache meshes_;
    GlQuadBatch batch_;
    GlTexture white_;
    GlPictureCache pictures_;
    std::unique_ptr<UiPainter> ui_;
    UiSource uiSource_;
    FrameStats stats_;
    struct Transparent {
        float distance;
        const engine::MeshRenderer* renderer;
        glm::mat4 model;
    };
    std::vector<Transparent> transparent_;
    // Lists and buffers reused every frame, so a steady frame allocates nothing.
    std::vector<MeshDraw> opaque_, ordered_, runList_;
    MeshDrawOrder drawOrder_;
    std::vector<float> instanceData_;
    engine::DetailView detailView_;  // this frame's camera, for choosing stand-ins
    GLuint instanceBuffer_ = 0;
    float renderScale_ = 1.0f;
    bool vertexLighting_ = false;
    bool windowDepth_ = true;
    bool targetRefused_ = false;  // no off-screen target could be had; not asked again
    GLuint sceneFbo_ = 0, sceneDepth_ = 0;
    GlTexture sceneColour_;
    int sceneWidth_ = 0, sceneHeight_ = 0;
    std::uint64_t frames_ = 0;
};

}  // namespace platform
