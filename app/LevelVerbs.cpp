/*
 * Registers the scenario verbs that open a level, play it and check how it stands. Each verb pairs
 * its help text with a function that acts on the running world; some add a second function that
 * throws MalformedLine for arguments that cannot be right. The verbs work together through shared
 * state: "level" writes level_no in game_data, "play-level" reads it back, and the expect verbs
 * look at the static fields of GameManager.
 */
#include "app/LevelVerbs.h"

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/VerbChecks.h"
#include "autoplay/InputDriving.h"
#include "autoplay/LevelAutoplay.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/scenario/Scenario.h"
#include "game/scenes/LevelPanels.h"
#include "game/scenes/LevelScene.h"
#include "level/GameManager.h"
#include "progression/game_data.h"

namespace {

using Runner = engine::ScenarioRunner;
using Args = std::vector<std::string>;

// "playing", "won" or "lost", as the level controller has it.
std::string levelState(engine::World& world) {
    // The class-wide flag is asked first, so the controller is not consulted while the level runs.
    // Once the flag is set, only a controller found through the HUD tag can report a win; a
    // missing HUD or controller reads as "lost".
    if (!GameManager::is_game_ended) return "playing";
    engine::SceneObject* hud = world.findWithTag(GameManager::kHudTag);
    auto* controller = hud ? hud->getComponent<GameManager>() : nullptr;
    return controller && controller->result() ? "won" : "lost";
}

}  // namespace

void addLevelVerbs(Runner& runner) {
    runner.addVerb(
        "level", {1, 1, "level N (opens level N in the level scene)",
                  [](Runner::Context& c, const Args& a) {
                      // The number is written before the load is requested, the same order the
                      // start-up keeps for --level.
                      engine::SingleInstance<game_data>::instance(c.world).level_no =
                          engine::parseInt(a[0]);
                      require(c.world.loadScene(kLevelSceneName), "there is no level scene");
                      // A step of zero seconds completes a frame without moving game time on, so
                      // the next scenario line already meets the new scene.
                      c.world.step(0.0f);  // the load happens at the end of a frame
                  },
                  [](const Args& a) {
                      // Keeps to the range that --level accepts on the command line, 1 to 999.
                      const int level = engine::parseInt(a[0]);
                      if (level < 1 || level > kHighestLevel)
                          throw engine::MalformedLine("a level number counts from 1 to " +
                                                      std::to_string(kHighestLevel) + ": " + a[0]);
                  }});
    runner.addVerb("tap-start", {0, 0, "tap-start", [](Runner::Context& c, const Args&) {
                                     require(InputDriving::tapButton(c.world, kPlayButtonName),
                                             "there is no start panel to tap");
                                 }});
    runner.addVerb(
        "play-level",
        {1, 1, "play-level SECONDS (the built-in player plays the open level to its end)",
         [](Runner::Context& c, const Args& a) {
             // Real seconds of 60 frames each, so a paused start panel counts too.
             const long frames = static_cast<long>(engine::parseFloat(a[0]) * 60.0f);
             // The player made for this verb sits on an object of its own, which is destroyed
             // below so that it does not go on playing during later scenario lines.
             engine::SceneObject* holder = c.world.createObject("LevelAutoplay");
             auto* play = holder->addComponent<LevelAutoplay>();
             play->levelNumber = engine::SingleInstance<game_data>::instance(c.world).level_no;
             long stepped = 0;
             // finished() is asked before each step, so no frame is added once the level is over.
             // "play-level 2" allows 120 frames. The part of a frame is cut off: 0.01 seconds is
             // 0.6 of a frame and allows none.
             while (!play->finished() && stepped < frames) {
                 c.world.step(1.0f / 60.0f);
                 ++stepped;
             }
             // The answer is copied and the summary written while the player still exists. The
             // check comes last, so a level that ran out of time also leaves its summary in the
             // output and has its holder destroyed.
             const bool ended = play->finished();
             c.out << play->summary() << "\n";
             c.world.destroy(holder);
             require(ended, "the level did not end within " + a[0] + " seconds");
         },
         [](const Args& a) {
             const float s = engine::parseFloat(a[0]);
             if (s <= 0.0f || s > Runner::kLongestWait)
                 throw engine::MalformedLine("a play of 0 to 86400 seconds, got " + a[0]);
         }});
    runner.addVerb("expect level",
                   {1, 1, "expect level playing|won|lost", [](Runner::Context& c, const Args& a) {
                        // The state is worked out once, so the failure message names the very
                        // state that was compared.
                        const std::string state = levelState(c.world);
                        require(state == a[0], "the level is " + state + ", not " + a[0]);
                    }});
    runner.addVerb("expect kills", {1, 1, "expect kills N (enemies down this level)",
                                    [](Runner::Context& c, const Args& a) {
                                        (void)c;
                                        // The count has to match exactly: with 4 enemies down,
                                        // "expect kills 3" fails. It is a static field, which is
                                        // why the context goes unused.
                                        const int want = engine::parseInt(a[0]);
                                        require(GameManager::total_enemies_killed == want,
                                                std::to_string(GameManager::total_enemies_killed) +
                                                    " enemies down, not " + std::to_string(want));
                                    },
                                    [](const Args& a) { engine::parseInt(a[0]); }});
    runner.addVerb("expect waves-completed",
                   {1, 1, "expect waves-completed true|false",
                    [](Runner::Context&, const Args& a) {
                        // The check below lets only "true" and "false" through, so anything other
                        // than "true" means false here.
                        const bool want = a[0] == "true";
                        require(GameManager::waves_completed == want,
                                std::string("waves_completed is ") +
                                    (GameManager::waves_completed ? "true" : "false"));
                    },
                    [](const Args& a) {
                        if (a[0] != "true" && a[0] != "false")
                            throw engine::MalformedLine("true or false, got " + a[0]);
                    }});
}
