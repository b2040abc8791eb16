/*
 * Draws a world's frame: the scene first, directly or into a smaller off-screen target that is
 * then stretched over the window, and the interface on top. Within the scene, solid meshes come
 * first, then blob shadows, see-through meshes and particles, each pass relying on the depth left
 * by those before. Meshes are queued as draws, packed into one instance buffer and issued in runs
 * that share mesh and texture. Passes share GL state: the white texture is bound between them, and
 * the mesh program keeps the uniforms set at the start of the scene.
 */
#include "platform/window/GlRenderer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshDetail.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"
#include "platform/window/GlShaders.h"
#include "platform/window/UiPainter.h"

namespace platform {
GlRenderer::GlRenderer()
    : ui_(std::make_unique<UiPainter>(quadShader_, batch_, white_, pictures_)) {}

GlRenderer::~GlRenderer() {
    if (instanceBuffer_ && gl.DeleteBuffers) gl.DeleteBuffers(1, &instanceBuffer_);
    releaseSceneTarget();
}

void GlRenderer::setRenderScale(float scale) {
    renderScale_ = std::clamp(scale, 0.25f, 1.0f);
}

void GlRenderer::releaseSceneTarget() {
    if (!gl.DeleteFramebuffers) return;
    if (sceneFbo_) gl.DeleteFramebuffers(1, &sceneFbo_);
    if (sceneDepth_) gl.DeleteRenderbuffers(1, &sceneDepth_);
    sceneColour_ = GlTexture{};
    sceneFbo_ = sceneDepth_ = 0;
    // A zero size and framebuffer name make the next sceneTarget() call build afresh.
    sceneWidth_ = sceneHeight_ = 0;
}

// Makes sure an off-screen target of exactly this size exists, rebuilding it when the size
// changes. After a build the window's framebuffer is bound again, so the caller has to bind
// sceneFbo_ itself.
bool GlRenderer::sceneTarget(int width, int height) {
    if (sceneFbo_ && width == sceneWidth_ && height == sceneHeight_) return true;
    releaseSceneTarget();
    gl.GenFramebuffers(1, &sceneFbo_);
    gl.GenRenderbuffers(1, &sceneDepth_);
    // A texture, so the stretch over the window can be a copy (see QuadMode::Copy).
    sceneColour_.reserve(width, height, !gles_);
    gl.BindTexture(GL_TEXTURE_2D, 0);
    gl.BindRenderbuffer(GL_RENDERBUFFER, sceneDepth_);
    gl.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    gl.BindRenderbuffer(GL_RENDERBUFFER, 0);
    gl.BindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
    gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneColour_.id(),
                            0);
    gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth_);
    const bool complete = gl.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        engine::Log::warning("The scene is drawn at full size: no off-screen target of " +
                             std::to_string(width) + "x" + std::to_string(height));
        // The refusal is remembered, so render() stops asking and draws straight to the window
        // instead of failing and logging again each frame.
        releaseSceneTarget();
        renderScale_ = 1.0f;
        targetRefused_ = true;
        if (!windowDepth_) {
            engine::Log::error(
                "The scene is drawn without depth: the window has no depth "
                "buffer and no off-screen target could be had");
        }
        return false;
    }
    sceneWidth_ = width;
    sceneHeight_ = height;
    return true;
}

namespace {
// Per copy: the model matrix (16), the normal matrix (9), colour (4), emissive and glow (4).
constexpr std::size_t kInstanceFloats = 16 + 9 + 4 + 4;
// Locations 0 to 3 hold the mesh's own position, normal, colour and uv. This number has to match
// the place of iModel0 in the attribute list given to meshProgram_.
constexpr GLuint kFirstInstanceAttribute = 4;
// Columns of the model matrix, of the normal matrix, then colour and emissive: how many
// floats each has and where it starts in a copy's stretch.
struct InstancePart {
    GLint size;
    std::size_t at;
};
// An attribute holds at most four floats, so a matrix takes one location per column. The nine
// parts land on locations 4 to 12; colour, for instance, is at location 11 and starts at float 25,
// after 16 + 9. drawRuns() writes with the same offsets, so the two change together.
constexpr InstancePart kInstanceParts[] = {{4, 0},  {4, 4},  {4, 8},  {4, 12}, {3, 16},
                                           {3, 19}, {3, 22}, {4, 25}, {4, 29}};
}  // namespace

bool GlRenderer::initialise(bool gles) {
    gles_ = gles;
    // Stays false until the last step, so render() and readPixels() do nothing after a failed
    // start.
    ready_ = false;
    if (!gl.loaded) {
        engine::Log::error("The renderer needs a current OpenGL context");
        return false;
    }
    // The lighting goes into whichever stage lights.
    const std::string meshVertex =
        std::string(shaders::kMeshVertexInputs) +
        (vertexLighting_ ? std::string(shaders::kMeshLighting) + shaders::kVertexLitMeshVertex
                         : std::string(shaders::kMeshVertex));
    const std::string meshFragment =
        vertexLighting_ ? std::string(shaders::kVertexLitMeshFragment)
                        : std::string(shaders::kMeshLighting) + shaders::kMeshFragment;
    if (!meshProgram_.build(
            "mesh", gles, meshVertex, meshFragment,
            {"aPosition", "aNormal", "aColour", "aUv", "iModel0", "iModel1", "iModel2", "iModel3",
             "iNormal0", "iNormal1", "iNormal2", "iColour", "iEmissiveGlow"}) ||
        !quadShader_.build(gles)) {
        return false;
    }
    const GLuint p = meshProgram_.id();
    auto u = [&](const char* name) { return gl.GetUniformLocation(p, name); };
    // Filled by position: the order here has to stay that of the fields of mesh_.
    mesh_ = {u("uViewProjection"), u("uTowardsLight"), u("uLightColour"), u("uAmbient"),
             u("uCameraPosition"), u("uFogColour"),    u("uFog"),         u("uTexture")};
    // Every mesh samples from the first texture unit, whichever picture is bound there.
    meshProgram_.use();
    gl.Uniform1i(mesh_.texture, 0);
    if (!instanceBuffer_) gl.GenBuffers(1, &instanceBuffer_);
    // Has to happen before the first mesh is uploaded, as vertex arrays already built do not gain
    // these attributes.
    meshes_.setPerCopyAttributes(kFirstInstanceAttribute,
                                 static_cast<GLuint>(std::size(kInstanceParts)));
    const std::uint8_t whitePixel[4] = {255, 255, 255, 255};
    // One white pixel stands in wherever a mesh has no texture, so the same program serves both
    // cases.
    white_.upload(1, 1, whitePixel, false);
    ui_->initialiseText();
    ready_ = true;
    return true;
}

void GlRenderer::setDrawableSize(int width, int height) {
    // A minimised window can report 0; at least 1 keeps the projection and the divisions in
    // render() defined.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

void GlRenderer::setPictureLookup(PictureLookup lookup) {
    pictures_.setLookup(std::move(lookup));
}

void GlRenderer::render(engine::World& world) {
    stats_ = {};
    if (!ready_ || !gl.loaded) return;  // the context may have closed under us
    const std::uint64_t quadDraws = batch_.draws();
    ++frames_;
    pictures_.setResources(world.service<engine::Resources>());
    // Rounded to the nearest pixel: a width of 1281 at scale 0.5 gives 640.5 and so 641. The lower
    // bound of 1 keeps a tiny window from asking for an empty target.
    const int sw = std::max(1, static_cast<int>(static_cast<float>(width_) * renderScale_ + 0.5f));
    const int sh = std::max(1, static_cast<int>(static_cast<float>(height_) * renderScale_ + 0.5f));
    // sceneTarget() comes last because it creates GL objects, which should happen only when a
    // target is wanted. A window without depth goes through the target even at full scale, to
    // borrow its depth buffer.
    const bool scaled =
        (renderScale_ < 1.0f || !windowDepth_) && !targetRefused_ && sceneTarget(sw, sh);
    if (scaled) gl.BindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
    gl.Viewport(0, 0, scaled ? sw : width_, scaled ? sh : height_);
    // Clearing obeys the depth mask, so with writes off the old depth would survive the clear.
    gl.DepthMask(GL_TRUE);
    engine::Camera* camera = engine::Camera::current(world);
    glm::vec4 clear = camera ? camera->clearColour : glm::vec4(0, 0, 0, 1);
    gl.ClearColor(clear.r, clear.g, clear.b, clear.a);
    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (camera) drawScene(world, *camera);
    if (scaled) {
        // Stretched over the window, the interface then on top at full size. A whole-number
        // stretch copies each pixel into a square of them: as sharp as it gets, and far less
        // work for a software renderer than smoothing every window pixel.
        const bool whole = width_ % sw == 0 && height_ % sh == 0 && width_ / sw == height_ / sh;
        gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
        gl.Viewport(0, 0, width_, height_);
        copySceneOverWindow(!whole);
    }
    const engine::UiDrawList* list = nullptr;
    if (uiSource_) {
        list = uiSource_(world);
    } else if (auto* ui = world.service<engine::UiSystem>()) {
        list = &ui->drawList();
    }
    if (list) stats_.widgets = ui_->draw(*list, width_, height_);
    // Comes after the interface is drawn, since the sweep may free textures that queued draws
    // still point to.
    pictures_.endFrame();
    // The batch counts over its whole life, so only the difference since the start of this frame
    // is added to the calls drawRuns() counted.
    stats_.drawCalls += static_cast<int>(batch_.draws() - quadDraws);
    // Queued draws hold pointers into the mesh cache, so entries are freed only once the frame is
    // finished.
    if (frames_ % 300 == 0) meshes_.collect();
}

void GlRenderer::copySceneOverWindow(bool smooth) {
    gl.Disable(GL_BLEND);
    gl.Disable(GL_DEPTH_TEST);
    gl.Disable(GL_CULL_FACE);
    // Zero is at the bottom here, as it is in the rendered texture, so the picture stays upright
    // with plain 0 to 1 coordinates.
    quadShader_.begin(glm::ortho(0.0f, static_cast<float>(width_), 0.0f,
                                 static_cast<float>(height_), -1.0f, 1.0f));
    quadShader_.setMode(QuadMode::Copy);
    sceneColour_.setSmooth(smooth);
    sceneColour_.bind();
    batch_.addRect({0.0f, 0.0f}, {static_cast<float>(width_), static_cast<float>(height_)},
                   {0.0f, 0.0f}, {1.0f, 1.0f}, glm::vec4(1.0f));
    batch_.flush();
    // Takes the scene texture off the unit: the next frame renders into it, and sampling a texture
    // while drawing to it is undefined.
    white_.bind();
}

// Sets what stays the same for the whole scene. A program keeps its uniforms, so later passes only
// need to put meshProgram_ in use again. White is left bound because drawRuns() counts on it.
void GlRenderer::setMeshFrame(const engine::Camera& camera, const engine::RenderSettings& s) {
    meshProgram_.use();
    glm::mat4 vp = camera.viewProjection();
    gl.UniformMatrix4fv(mesh_.viewProjection, 1, GL_FALSE, glm::value_ptr(vp));
    glm::vec3 towards = s.towardsLight();
    gl.Uniform3f(mesh_.towardsLight, towards.x, towards.y, towards.z);
    glm::vec3 light = s.lightColour * s.lightIntensity;
    gl.Uniform3f(mesh_.lightColour, light.r, light.g, light.b);
    gl.Uniform3f(mesh_.ambient, s.ambientColour.r, s.ambientColour.g, s.ambientColour.b);
    glm::vec3 eye = camera.transform().position();
    gl.Uniform3f(mesh_.cameraPosition, eye.x, eye.y, eye.z);
    gl.Uniform3f(mesh_.fogColour, s.fogColour.r, s.fogColour.g, s.fogColour.b);
    gl.Uniform3f(mesh_.fog, s.fogStart, s.fogEnd, s.fog ? 1.0f : 0.0f);
    white_.bind();
}

void GlRenderer::queueMesh(std::vector<MeshDraw>& into, const std::shared_ptr<engine::Mesh>& mesh,
                           const GlTexture* texture, const glm::mat4& model,
                           const glm::vec4& colour, const glm::vec3& emissive, float glow,
                           float reach) {
    // A mesh that cannot be drawn is left out of the queue without a word. Otherwise the draw also
    // records its place in the queue, taken from the size before it is added.
    const GlMesh* m = meshes_.get(mesh);
    if (!m) return;
    into.push_back({m, texture, static_cast<std::uint32_t>(into.size()), reach, model, colour,
                    glm::vec4(emissive, glow)});
}

void GlRenderer::queueRenderer(std::vector<MeshDraw>& into, const engine::MeshRenderer& r,
                               const glm::mat4& model, float reach) {
    // A null texture, from an empty or unknown name, is no reason to skip the mesh: drawRuns()
    // draws it with white.
    queueMesh(into, engine::meshAtDetail(r.mesh, model, detailView_), pictures_.named(r.texture),
              model, r.colour, r.emissive, r.glow, reach);
}

// Needs the mesh's vertex array and instanceBuffer_ both bound, as the pointers are stored in the
// one and refer to the other. GL 3.3 and GLES 3.0 cannot start a draw at a later instance, so the
// offset moves instead: a copy is 33 floats or 132 bytes, so with firstCopy 2 the colour starts at
// 264 + 100 = 364.
void GlRenderer::setInstanceAttributes(std::size_t firstCopy) {
    // The attributes are on in every mesh's vertex array (see GlMeshCache); each run of
    // copies only points them at its stretch of the instance buffer.
    const GLsizei stride = static_cast<GLsizei>(kInstanceFloats * sizeof(float));
    const std::size_t base = firstCopy * kInstanceFloats * sizeof(float);
    GLuint location = kFirstInstanceAttribute;
    for (const InstancePart& p : kInstanceParts) {
        gl.VertexAttribPointer(location++, p.size, GL_FLOAT, GL_FALSE, stride,
                               reinterpret_cast<const void*>(base + p.at * sizeof(float)));
    }
}

// Draws the list in the order given, joining only neighbours, so a far-to-near order survives:
// meshes A, A, B, A with one texture make three calls. The caller has meshProgram_ in use, white
// bound, and blending and depth set; white is bound again at the end.
void GlRenderer::drawRuns(const std::vector<MeshDraw>& draws) {
    if (draws.empty()) return;
    instanceData_.resize(draws.size() * kInstanceFloats);
    float* out = instanceData_.data();
    for (const MeshDraw& d : draws) {
        // The inverse transpose keeps normals at right angles to the surface under uneven scale: a
        // scale of (2, 1, 1) turns into (0.5, 1, 1) for normals.
        const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(d.model)));
        std::memcpy(out, glm::value_ptr(d.model), 16 * sizeof(float));
        std::memcpy(out + 16, glm::value_ptr(normal), 9 * sizeof(float));
        std::memcpy(out + 25, glm::value_ptr(d.colour), 4 * sizeof(float));
        std::memcpy(out + 29, glm::value_ptr(d.emissiveGlow), 4 * sizeof(float));
        out += kInstanceFloats;
    }
    gl.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Orphaning the old store lets the driver keep drawing from it while we refill.
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData_.size() * sizeof(float)),
                  instanceData_.data(), GL_STREAM_DRAW);
    // Null stands for white, which is already bound, so a list without textures binds none.
    const GlTexture* bound = nullptr;
    for (std::size_t i = 0; i < draws.size();) {
        std::size_t j = i + 1;
        while (j < draws.size() && draws[j].mesh == draws[i].mesh &&
               draws[j].texture == draws[i].texture)
            ++j;
        if (draws[i].texture != bound) {
            bound = draws[i].texture;
            (bound ? *bound : white_).bind();
        }
        const GlMesh& m = *draws[i].mesh;
        gl.BindVertexArray(m.vao);
        setInstanceAttributes(i);
        gl.DrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr,
                                 static_cast<GLsizei>(j - i));
        stats_.meshesDrawn += static_cast<int>(j - i);
        // A mesh of 36 indices drawn five times counts as 5 * 12 = 60 triangles.
        const int triangles = static_cast<int>(j - i) * (m.indexCount / 3);
        stats_.meshTriangles += triangles;
        ++stats_.drawCalls;
        i = j;
    }
    gl.BindVertexArray(0);
    if (bound) white_.bind();
}

void GlRenderer::drawOpaque() {
    // Solid meshes may be reordered freely because the depth test settles what is in front. The
    // see-through list must not pass through here.
    drawOrder_.order(opaque_, ordered_);
    drawRuns(ordered_);
}

void GlRenderer::drawScene(engine::World& world, const engine::Camera& camera) {
    engine::RenderSettings& settings = world.system<engine::RenderSettings>();
    engine::RenderSystem* rs = world.service<engine::RenderSystem>();
    // The passes below use the render system without checking it again, so they must be reached
    // only through here. Without one the frame shows just the clear colour.
    if (!rs) return;
    const engine::Frustum frustum = camera.frustum();
    const glm::mat4 viewProjection = camera.viewProjection();
    const glm::vec3 eye = camera.transform().position();
    detailView_ = engine::DetailView::of(camera);

    gl.Enable(GL_DEPTH_TEST);
    gl.DepthFunc(GL_LEQUAL);
    gl.Enable(GL_CULL_FACE);
    gl.CullFace(GL_BACK);
    // The camera's view mirrors the world (see Camera), which turns front faces clockwise.
    gl.FrontFace(GL_CW);
    gl.Disable(GL_BLEND);
    gl.DepthMask(GL_TRUE);
    setMeshFrame(camera, settings);

    transparent_.clear();
    opaque_.clear();
    for (const engine::MeshRenderer* r : rs->meshRenderers()) {
        if (!r->mesh) continue;
        const glm::mat4 model = r->transform().localToWorld();
        const engine::Aabb box = r->mesh->bounds().transformed(model);
        if (!frustum.intersects(box)) {
            ++stats_.meshesCulled;
            continue;
        }
        // Anything visibly see-through waits for the blended pass. The model matrix is kept with
        // it so that it is not worked out twice.
        if (r->colour.a < 0.999f) {
            transparent_.push_back({glm::distance(box.center(), eye), r, model});
            continue;
        }
        // The reach is the distance to the box's centre plus the length of its extents: a centre
        // 10 away with extents (1, 2, 2) gives 10 + 3 = 13.
        queueRenderer(opaque_, *r, model,
                      glm::distance(box.center(), eye) + glm::length(box.extents()));
    }
    drawOpaque();

    drawShadows(world, settings, viewProjection);

    if (!transparent_.empty()) {
        // Far to near, so nearer glass blends over farther.
        std::sort(
            transparent_.begin(), transparent_.end(),
            [](const Transparent& a, const Transparent& b) { return a.distance > b.distance; });
        // The shadow pass may have left a quad program in use. The frame's mesh uniforms are still
        // in place from setMeshFrame().
        meshProgram_.use();
        white_.bind();
        gl.Enable(GL_BLEND);
        // The separate alpha factors keep an opaque target opaque: alpha 0.25 over 1 gives 0.25 +
        // 0.75 = 1.
        gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Depth is still tested, so solid things hide glass, but glass writes none and cannot cut
        // off what is blended later.
        gl.DepthMask(GL_FALSE);
        runList_.clear();
        for (const Transparent& t : transparent_)
            queueRenderer(runList_, *t.renderer, t.model);
        drawRuns(runList_);
        gl.DepthMask(GL_TRUE);
        gl.Disable(GL_BLEND);
    }

    drawParticles(world, camera, viewProjection);
    gl.Disable(GL_CULL_FACE);
    gl.Disable(GL_DEPTH_TEST);
}

void GlRenderer::drawShadows(engine::World& world, const engine::RenderSettings& settings,
                             const glm::mat4& viewProjection) {
    engine::RenderSystem* rs = world.service<engine::RenderSystem>();
    // Culled renderers are asked too, because a shadow can be in view while its caster is not.
    for (const engine::MeshRenderer* r : rs->meshRenderers()) {
        auto shadow = r->blobShadow(settings);
        if (!shadow) continue;
        // Lifted a hair so the disc wins the depth test against the ground it lies on.
        const glm::vec3 c = shadow->centre + glm::vec3(0.0f, 0.01f, 0.0f);
        const float s = shadow->radius;
        const QuadCorner corners[4] = {
            {c + glm::vec3(-s, 0, -s), {0, 0}, {0, 0}},
            {c + glm::vec3(s, 0, -s), {1, 0}, {1, 0}},
            {c + glm::vec3(s, 0, s), {1, 1}, {1, 1}},
            {c + glm::vec3(-s, 0, s), {0, 1}, {0, 1}},
        };
        batch_.add(corners, glm::vec4(0, 0, 0, shadow->opacity));
        ++stats_.shadows;
    }
    if (batch_.empty()) return;
    gl.Disable(GL_CULL_FACE);
    gl.Enable(GL_BLEND);
    // The factors for alpha leave the target's own alpha untouched; only its colour darkens.
    gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    gl.DepthMask(GL_FALSE);
    // begin() falls back to flat filling, so the soft disc has to be chosen after it. The whole
    // batch then goes out in one call.
    quadShader_.begin(viewProjection);
    white_.bind();
    quadShader_.setMode(QuadMode::SoftDisc);
    batch_.flush();
    gl.DepthMask(GL_TRUE);
    gl.Disable(GL_BLEND);
    // The see-through meshes drawn next expect culling on.
    gl.Enable(GL_CULL_FACE);
}

void GlRenderer::drawParticles(engine::World& world, const engine::Camera& camera,
                               const glm::mat4& viewProjection) {
    engine::RenderSystem* rs = world.service<engine::RenderSystem>();
    const glm::vec3 right = camera.transform().right();
    const glm::vec3 up = camera.transform().up();
    const glm::vec3 eye = camera.transform().position();
    // Tells whether the state for flat particles is in place. It is set once for a row of such
    // emitters and again after debris, which changes program, culling and depth writes.
    bool stateSet = false;
    for (const engine::ParticleEmitter* e : rs->particleEmitters()) {
        if (e->particleCount() == 0) continue;
        stats_.particles += static_cast<int>(e->particleCount());
        if (e->mesh) {
            // Debris: small lit copies of the mesh, turning as they fly and fading out.
            gl.Enable(GL_CULL_FACE);
            gl.Enable(GL_BLEND);
            gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
            gl.DepthMask(GL_TRUE);
            meshProgram_.use();
            white_.bind();
            stateSet = false;
            runList_.clear();
            for (const engine::Particle& p : e->particles()) {
                // Read from the right: the mesh is scaled, turned about its own origin and then
                // moved into place. Another order would swing it round the world's origin or
                // stretch it askew.
                glm::mat4 model = glm::translate(glm::mat4(1.0f), p.position) *
                                  glm::rotate(glm::mat4(1.0f), p.angle, p.axis) *
                                  glm::scale(glm::mat4(1.0f), glm::vec3(e->sizeOf(p)));
                queueMesh(runList_, e->mesh, nullptr, model, e->colourOf(p), glm::vec3(0.0f), 0.0f);
            }
            drawRuns(runList_);
            continue;
        }
        for (const engine::Particle& p : e->particles()) {
            const float h = e->sizeOf(p) * 0.5f;
            // Half-size steps along the camera's own axes make the quad face the viewer from
            // wherever it is seen.
            const glm::vec3 a = right * h, b = up * h;
            // Pulled towards the eye by its size: the flash of a blow is born inside the body
            // it strikes, and would otherwise hide behind it.
            const glm::vec3 toEye = eye - p.position;
            // A particle of size 2 has h = 1 and moves 1.5 towards an eye 10 away. At a distance
            // of 2 the limit of half the way allows only 1, so it never passes the eye. At nearly
            // zero distance it stays put, which avoids dividing by zero.
            const float d = glm::length(toEye);
            const glm::vec3 at =
                d > 1e-4f ? p.position + toEye * (std::min(h * 1.5f, d * 0.5f) / d) : p.position;
            const QuadCorner corners[4] = {
                {at - a - b, {0, 0}, {0, 0}},
                {at + a - b, {1, 0}, {1, 0}},
                {at + a + b, {1, 1}, {1, 1}},
                {at - a + b, {0, 1}, {0, 1}},
            };
            batch_.add(corners, e->colourOf(p));
        }
        if (!stateSet) {
            gl.Disable(GL_CULL_FACE);
            gl.Enable(GL_BLEND);
            // Particles are hidden by solid things but do not hide one another, as they are not
            // sorted.
            gl.DepthMask(GL_FALSE);
            quadShader_.begin(viewProjection);
            white_.bind();
            quadShader_.setMode(QuadMode::SoftDisc);
            stateSet = true;
        }
        // Additive particles only add light, whatever is behind them; the others cover it in
        // proportion to their alpha.
        if (e->additive) {
            gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        } else {
            gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        }
        // Flushed per emitter, because the next one may need another blend function or the mesh
        // program.
        batch_.flush();
    }
    gl.DepthMask(GL_TRUE);
    gl.Disable(GL_BLEND);
}

// Reads the bound framebuffer at the window's size, not the scaled scene's; render() leaves the
// window's bound after a scaled frame. The result is tightly packed RGBA, top row first.
bool GlRenderer::readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    if (!ready_ || !gl.loaded) return false;
    width = width_;
    height = height_;
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    rgba.resize(row * static_cast<std::size_t>(height));
    // GL keeps an error until it is asked for, so old ones are drained to let the final check
    // speak for this read alone.
    while (gl.GetError() != GL_NO_ERROR) {
        // Earlier errors are not this read's.
    }
    // Rows must come without padding to fit the buffer: a width of 3 is 12 bytes, which an
    // alignment of 8 would stretch to 16.
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // GL hands the bottom row first; pictures start at the top.
    std::vector<std::uint8_t> swap(row);
    // Swaps rows from the outside in. With a height of 5, rows 0 and 4 and rows 1 and 3 trade
    // places, and row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* a = rgba.data() + static_cast<std::size_t>(y) * row;
        std::uint8_t* b = rgba.data() + static_cast<std::size_t>(height - 1 - y) * row;
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    return gl.GetError() == GL_NO_ERROR;
}

}  // namespace platform
