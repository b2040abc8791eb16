// Frames per second of the training scene at 1280x720 through the GL renderer (Mesa's
// software rasterizer when there is no GPU), with the CPU time of a frame split into
// simulation and rendering. Runs without a display (SDL's offscreen driver).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/scenes/GameScenes.h"
#include "game/sounds/SoundCatalogue.h"
#include "platform/window/WindowApp.h"

namespace {

using Clock = std::chrono::steady_clock;

// Wraps the real renderer to time its share of the frame.
class TimedRenderer : public engine::Renderer {
  public:
    explicit TimedRenderer(std::shared_ptr<engine::Renderer> inner) : inner_(std::move(inner)) {}
    void render(engine::World& world) override {
        const auto t0 = Clock::now();
        inner_->render(world);
        seconds += std::chrono::duration<double>(Clock::now() - t0).count();
    }
    bool readPixels(std::vector<std::uint8_t>& rgba, int& w, int& h) override {
        return inner_->readPixels(rgba, w, h);
    }
    double seconds = 0.0;

  private:
    std::shared_ptr<engine::Renderer> inner_;
};

}  // namespace

int main() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Log::setEchoLevel(engine::LogLevel::Error);

    platform::WindowApp app;
    platform::WindowOptions options;
    options.vsync = false;
    options.frameRate = 0;  // unpaced: measure what the machine can do
    if (!app.open(options)) {
        std::printf("RATIO render_fps_1280x720 nan report\n");
        return 0;
    }
    engine::World world;
    world.system<engine::UiSystem>();
    installGameSounds(world);
    registerGameScenes(world);
    app.install(world);
    auto timed = std::make_shared<TimedRenderer>(app.rendererHandle());
    world.system<engine::RenderSystem>().setRenderer(timed);
    if (!world.loadScene(defaultSceneName())) return 1;
    world.time().timeScale = 1.0f;

    for (int i = 0; i < 30; ++i) {  // warm up: caches, uploads
        app.pumpEvents(world.input());
        world.step(1.0f / 60.0f);
        app.present();
    }
    timed->seconds = 0.0;
    const int frames = 240;
    double presentSeconds = 0.0;
    double stepSeconds = 0.0;
    const auto start = Clock::now();
    for (int i = 0; i < frames; ++i) {
        app.pumpEvents(world.input());
        const auto t0 = Clock::now();
        world.step(1.0f / 60.0f);
        const auto t1 = Clock::now();
        app.present();  // the software rasterizer does most of its work here
        presentSeconds += std::chrono::duration<double>(Clock::now() - t1).count();
        stepSeconds += std::chrono::duration<double>(t1 - t0).count();
    }
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    const double simulation = stepSeconds - timed->seconds;
    const double rendering = timed->seconds + presentSeconds;
    std::printf("frame %.2f ms: simulation %.3f ms, rendering %.2f ms\n", 1000.0 * wall / frames,
                1000.0 * simulation / frames, 1000.0 * rendering / frames);
    std::printf("RATIO render_fps_1280x720 %.1f target>=60\n", frames / wall);
    std::printf("RATIO simulation_share_of_render %.3f target<=0.1\n", simulation / rendering);
    return 0;
}
