#include "app/WindowRun.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "app/Game.h"
#include "app/ScenarioVerbs.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/Web.h"
#include "engine/scenario/Scenario.h"
#include "game/menus/MainMenuScene.h"
#include "game/menus/StartupScene.h"
#include "game/scenes/GameScenes.h"
#include "platform/audio/SdlMixerAudioDevice.h"
#include "platform/net/CurlWebClient.h"
#include "platform/net/DesktopLinkOpener.h"
#include "platform/window/FrameCap.h"
#include "platform/window/KeyEvents.h"
#include "platform/window/WindowApp.h"

namespace {

// A key goes down at its frame and up a few frames later.
void pushScriptedKeys(const CommandLine& options, int frame) {
    constexpr int kHeldFrames = 6;
    for (const auto& p : options.presses) {
        const bool down = frame == p.frame;
        const bool up = frame == p.frame + kHeldFrames;
        if (!down && !up) continue;
        if (!platform::pushKeyEvent(p.key, down))
            engine::Log::warning("--press: no key named " + p.key);
    }
}

// Frames per second and draw calls per frame, counted after the first second (loading,
// shaders and the first uploads are not the game's pace).
class FrameRate {
  public:
    void frameShown(int drawCalls) {
        ++shown_;
        if (shown_ == kSettling) from_ = std::chrono::steady_clock::now();
        if (shown_ <= kSettling) return;
        draws_ += drawCalls;
    }
    std::string line() const {
        const long counted = shown_ - kSettling;
        if (counted <= 0)
            return "fps 0 draws 0 (fewer than " + std::to_string(kSettling + 1) + " frames)";
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - from_).count();
        char text[64];
        std::snprintf(text, sizeof text, "fps %.1f draws %.0f", counted / seconds,
                      static_cast<double>(draws_) / counted);
        return text;
    }

  private:
    static constexpr long kSettling = 60;
    long shown_ = 0;
    long long draws_ = 0;
    std::chrono::steady_clock::time_point from_;
};

// How many colours a picture holds: a blank or broken frame has a handful.
std::size_t distinctColours(const std::vector<std::uint8_t>& rgba) {
    std::set<std::uint32_t> seen;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        seen.insert(rgba[i] | (rgba[i + 1] << 8) | (rgba[i + 2] << 16));
        if (seen.size() > 100000) break;
    }
    return seen.size();
}

// Writes the frame drawn so far to `path`; its size and colour count ("1280x720, 5742
// colours") for the run's output, or nothing when the file could not be written.
std::optional<std::string> writePicture(platform::WindowApp& app, const std::string& path) {
    if (!app.screenshot(path)) return std::nullopt;
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    app.readPixels(rgba, w, h);
    return std::to_string(w) + "x" + std::to_string(h) + ", " +
           std::to_string(distinctColours(rgba)) + " colours";
}

// A scripted run drawn in the window: the same verbs as a headless one, and `screenshot FILE`
// for a picture of the frame the script has just run.
int runScenarioWindowed(engine::World& world, platform::WindowApp& app, const std::string& file) {
    engine::ScenarioRunner runner(world);
    addGameVerbs(runner);
    runner.addVerb(
        "screenshot",
        {1, 1, "screenshot FILE",
         [&app](engine::ScenarioRunner::Context& c, const std::vector<std::string>& a) {
             const std::optional<std::string> picture = writePicture(app, a[0]);
             if (!picture)
                 throw engine::CheckFailed("the screenshot " + a[0] + " could not be written");
             c.out << "screenshot " << a[0] << ", " << *picture << "\n";
             app.present();
         }});
    return runner.runFile(file, std::cout);
}

}  // namespace

int runWindowed(const CommandLine& options) {
    platform::WindowApp app;
    platform::WindowOptions window;
    // A picture, script or benchmark run goes as fast as it can: no vsync and no pacing.
    const bool unpaced = options.unpaced || options.screenshot || options.scenario;
    window.vsync = !unpaced;
    if (unpaced) window.frameRate = 0;
    if (options.windowSize) std::tie(window.width, window.height) = *options.windowSize;
    if (!app.open(window)) {
        std::cerr << "kestrava: no window could be opened (see the log); try --headless\n";
        return 1;
    }
    engine::World world;
    if (!setUpWorld(world, options)) return 2;
    app.install(world);
    platform::installSdlMixerAudio(world.system<engine::AudioSystem>());
    auto& web = world.system<engine::Web>();
    web.setClient(std::make_unique<platform::CurlWebClient>());
    web.setLinkOpener(std::make_unique<platform::DesktopLinkOpener>());
    if (options.scenario) return runScenarioWindowed(world, app, *options.scenario);

    const std::optional<AutoplayRun> autoplay = openStartScene(world, options);
    if (!autoplay) return 2;

    FrameRate fps;
    int frames = 0;
    const int frameLimit = options.frames.value_or(options.screenshot ? 120 : -1);
    for (;;) {
        pushScriptedKeys(options, frames);
        if (!app.pumpEvents(world.input())) break;
        if (!unpaced) {
            const std::string& scene = world.activeScene();
            const bool inMenu = scene == kStartupSceneName || scene == kMainMenuSceneName;
            app.setFrameCap(platform::idleFrameCap(world.time().timeScale == 0.0f, inMenu,
                                                   app.secondsSinceInput()));
        }
        // A picture run steps in even 60 fps frames so the picture does not depend on speed.
        world.step(unpaced ? 1.0f / 60.0f : app.frameSeconds());
        ++frames;
        const bool last = (frameLimit >= 0 && frames >= frameLimit) ||
                          (options.seconds && world.time().time >= *options.seconds) ||
                          (!options.screenshot && autoplayDone(world, options, *autoplay)) ||
                          engine::quitRequested(world);
        if (last && options.screenshot) {
            const std::optional<std::string> picture = writePicture(app, *options.screenshot);
            if (!picture) {
                std::cerr << "kestrava: the screenshot could not be written\n";
                return 1;
            }
            std::cout << "screenshot " << *options.screenshot << " after " << frames << " frames, "
                      << *picture << "\n";
        }
        app.followDisplayWishes(engine::application(world));
        app.present();
        if (options.printFps) fps.frameShown(app.renderer().lastFrame().drawCalls);
        if (last) break;
    }
    printRunSummary(world, options);
    if (options.printFps) std::cout << fps.line() << "\n";
    return 0;
}
