#include "WindowRun.h"

#include <iostream>

#include "Game.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/Web.h"
#include "game/scenes/GameScenes.h"
#include "platform/audio/SdlMixerAudioDevice.h"
#include "platform/net/CurlWebClient.h"
#include "platform/net/DesktopLinkOpener.h"
#include "platform/window/WindowApp.h"

int runWindowed(const CommandLine& options) {
    platform::WindowApp app;
    platform::WindowOptions window;
    window.vsync = !options.screenshot;  // a picture run goes as fast as it can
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

    const std::string scene = options.scene.value_or(defaultSceneName());
    if (!world.loadScene(scene)) {
        std::cerr << "kestrava: no scene named " << scene << "\n";
        return 1;
    }
    startAutoplayIfAsked(world, options);

    int frames = 0;
    const int frameLimit = options.frames.value_or(options.screenshot ? 120 : -1);
    while (app.pumpEvents(world.input())) {
        // A picture run steps in even 60 fps frames so the picture does not depend on speed.
        world.step(options.screenshot ? 1.0f / 60.0f : app.frameSeconds());
        ++frames;
        const bool last = (frameLimit >= 0 && frames >= frameLimit) ||
                          (options.seconds && world.time().time >= *options.seconds);
        if (last && options.screenshot) {
            if (!app.screenshot(*options.screenshot)) {
                std::cerr << "kestrava: the screenshot could not be written\n";
                return 1;
            }
            std::cout << "screenshot " << *options.screenshot << " after " << frames << " frames\n";
        }
        app.present();
        if (last) break;
    }
    printRunSummary(world, options);
    return 0;
}
