#include "app/HeadlessRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>

#include "app/Game.h"
#include "app/ScenarioVerbs.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scenario/Scenario.h"
#include "engine/storage/Settings.h"
#include "game/scenes/GameScenes.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;
}

int runHeadless(const CommandLine& options) {
    // Both act through the window; a run without one would drop them without a word.
    if (options.screenshot) {
        std::cerr << "kestrava: --screenshot needs the window; it cannot be used with --headless\n";
        return 2;
    }
    if (!options.presses.empty()) {
        std::cerr << "kestrava: --press needs the window; headless runs press keys with a "
                     "scenario's key verb\n";
        return 2;
    }
    auto game = std::make_unique<engine::World>();
    if (!setUpWorld(*game, options)) return 2;

    if (options.scenario) {
        engine::ScenarioRunner runner(*game);
        addGameVerbs(runner);
        runner.addVerb(
            "relaunch",
            {0, 0, "relaunch",
             [&](engine::ScenarioRunner::Context&, const std::vector<std::string>&) {
                 // The game closes as a quitting program does (its writes
                 // committed) and starts again on the same store: the same file, or
                 // the same in-memory store carried over.
                 std::unique_ptr<engine::SettingsStore> store =
                     game->system<engine::Settings>().install(engine::SettingsStore::inMemory());
                 game.reset();
                 auto next = std::make_unique<engine::World>();
                 if (!options.dataDir) {
                     next->system<engine::Settings>().install(std::move(store));
                 }
                 store.reset();  // closes the file before the new game opens it
                 if (!setUpWorld(*next, options))
                     throw engine::CheckFailed("the game did not start again");
                 runner.switchTo(*next);
                 game = std::move(next);
             }});
        const int code = runner.runFile(*options.scenario, std::cout);
        if (options.printDigest) std::cout << "digest " << game->digest() << "\n";
        return code;
    }
    engine::World& world = *game;

    const std::optional<AutoplayRun> autoplay = openStartScene(world, options);
    if (!autoplay) return 2;
    const auto startedAt = std::chrono::steady_clock::now();
    long stepped = 0;
    if (options.frames) {
        world.runFrames(*options.frames, kFrame);
        stepped = *options.frames;
    } else {
        // Game seconds: a paused start panel does not eat the run.
        // A level played by the autoplay runs until it ends.
        const float seconds =
            options.seconds.value_or(options.level && options.autoplay ? 1200.0f : 10.0f);
        const double end = world.time().time + seconds;
        // Paused stretches count no game time: bound the frames as well (the command line
        // keeps `seconds` small enough for this to fit).
        const int cap = static_cast<int>(seconds * 60.0f * 20.0f) + 60;
        for (int i = 0; i < cap && world.time().time < end; ++i) {
            world.step(kFrame);
            ++stepped;
            // A level's autoplay ends with its level, the whole game's once every level is won.
            if ((options.level || autoplay->game) && autoplayDone(world, options, *autoplay)) break;
            if (engine::quitRequested(world)) break;
        }
    }
    printRunSummary(world, options);
    if (options.printFps) {
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt).count();
        char text[48];
        std::snprintf(text, sizeof text, "fps %.1f draws 0", stepped / std::max(seconds, 1e-9));
        std::cout << text << "\n";  // no window: the simulation's own pace
    }
    if (options.printDigest) std::cout << "digest " << world.digest() << "\n";
    return 0;
}
