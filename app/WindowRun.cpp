#include "app/WindowRun.h"

#include <iostream>
#include <set>
#include <tuple>

#include "app/Game.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/Web.h"
#include "game/scenes/GameScenes.h"
#include "platform/audio/SdlMixerAudioDevice.h"
#include "platform/net/CurlWebClient.h"
#include "platform/net/DesktopLinkOpener.h"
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

// How many colours a picture holds: a blank or broken frame has a handful.
std::size_t distinctColours(const std::vector<std::uint8_t>& rgba) {
    std::set<std::uint32_t> seen;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        seen.insert(rgba[i] | (rgba[i + 1] << 8) | (rgba[i + 2] << 16));
        if (seen.size() > 100000) break;
    }
    return seen.size();
}

}  // namespace

int runWindowed(const CommandLine& options) {
    platform::WindowApp app;
    platform::WindowOptions window;
    window.vsync = !options.screenshot;  // a picture run goes as fast as it can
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

    const std::string scene = startSceneName(world, options);
    if (!world.hasScene(scene)) {
        std::cerr << "kestrava: " << unknownSceneMessage(world, scene) << "\n";
        return 2;
    }
    world.loadScene(scene);
    const AutoplayRun autoplay = startAutoplayIfAsked(world, options);

    int frames = 0;
    const int frameLimit = options.frames.value_or(options.screenshot ? 120 : -1);
    for (;;) {
        pushScriptedKeys(options, frames);
        if (!app.pumpEvents(world.input())) break;
        // A picture run steps in even 60 fps frames so the picture does not depend on speed.
        world.step(options.screenshot ? 1.0f / 60.0f : app.frameSeconds());
        ++frames;
        const bool last = (frameLimit >= 0 && frames >= frameLimit) ||
                          (options.seconds && world.time().time >= *options.seconds) ||
                          (!options.screenshot && autoplayDone(world, options, autoplay)) ||
                          engine::quitRequested(world);
        if (last && options.screenshot) {
            if (!app.screenshot(*options.screenshot)) {
                std::cerr << "kestrava: the screenshot could not be written\n";
                return 1;
            }
            std::vector<std::uint8_t> rgba;
            int w = 0, h = 0;
            app.readPixels(rgba, w, h);
            std::cout << "screenshot " << *options.screenshot << " after " << frames << " frames, "
                      << w << "x" << h << ", " << distinctColours(rgba) << " colours\n";
        }
        app.present();
        if (last) break;
    }
    printRunSummary(world, options);
    return 0;
}
