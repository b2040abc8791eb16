/*
 * Builds the vocabulary a scenario uses to play the game and listen to it. addGameVerbs is the
 * entry point: it has the unit and level verbs added, then registers its own for input and sounds.
 * Most input verbs go through InputDriving and turn its false answer into a failed check, so a
 * line aimed at a missing button does not pass unnoticed. Arguments that are badly written are
 * refused separately, by validators. The counting and silence checks treat a world without an
 * AudioSystem as one that has played nothing.
 */
#include "app/ScenarioVerbs.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/LevelVerbs.h"
#include "app/UnitVerbs.h"
#include "app/VerbChecks.h"
#include "autoplay/InputDriving.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/scenario/Scenario.h"
#include "game/scenes/DesktopControls.h"
#include "game/scenes/KeyboardControls.h"

namespace {

using Runner = engine::ScenarioRunner;
using Args = std::vector<std::string>;

// Makes a validator that tries to read the arguments at the given positions as numbers; the values
// are dropped, since the verb reads them again when it runs. The positions are captured by copy
// because the returned function outlives this call. A position past the end of the arguments is
// skipped, not read.
Runner::Validate floatsAt(std::vector<std::size_t> at) {
    return [at](const Args& a) {
        for (std::size_t i : at) {
            if (i < a.size()) engine::parseFloat(a[i]);
        }
    };
}

// The keys a desktop player has: those of the keyboard controls, pause, restart and help.
std::vector<std::string> desktopKeys() {
    // Starts with the three keys that are not taken from the control table, then adds each table
    // key not yet in the list. Two controls on the same key therefore give one entry, and the list
    // in the error message has no repeats.
    std::vector<std::string> keys = {DesktopControls::kPauseKey, DesktopControls::kRestartKey,
                                     DesktopControls::kHelpKey};
    for (const InputControl& c : desktopKeyboardControls()) {
        if (std::find(keys.begin(), keys.end(), c.key) == keys.end()) keys.push_back(c.key);
    }
    return keys;
}

// Without an audio service the count is 0, so "expect sound-count NAME 0" holds in such a world.
std::size_t soundCount(engine::World& world, const std::string& clip) {
    auto* audio = world.service<engine::AudioSystem>();
    return audio ? audio->playCount(clip) : 0;
}

}  // namespace

void addGameVerbs(Runner& runner) {
    addUnitVerbs(runner);
    addLevelVerbs(runner);
    // Input, through the same widgets and events a finger uses.
    runner.addVerb("press", {1, 1, "press ACTION", [](Runner::Context& c, const Args& a) {
                                 require(InputDriving::pressAction(c.world, a[0]),
                                         "nothing took the action " + a[0]);
                             }});
    runner.addVerb("release", {1, 1, "release ACTION", [](Runner::Context& c, const Args& a) {
                                   require(InputDriving::releaseAction(c.world, a[0]),
                                           "nothing took the release of " + a[0]);
                               }});
    // Both positions are validated as numbers, but the range of -1 to 1 is only stated in the help
    // text and not checked here.
    runner.addVerb("stick",
                   {2, 2, "stick X Y (each -1..1; x right, y up)",
                    [](Runner::Context& c, const Args& a) {
                        require(InputDriving::pushStick(
                                    c.world, {engine::parseFloat(a[0]), engine::parseFloat(a[1])}),
                                "there is no stick to push");
                    },
                    floatsAt({0, 1})});
    runner.addVerb("release-stick", {0, 0, "release-stick", [](Runner::Context& c, const Args&) {
                                         require(InputDriving::releaseStick(c.world),
                                                 "there is no stick to let go of");
                                     }});
    // Only puts the touch down; "let-go" with the same button name is the line that ends it,
    // whereas "tap" needs no second line.
    runner.addVerb("hold", {1, 1, "hold BUTTON", [](Runner::Context& c, const Args& a) {
                                require(InputDriving::holdButton(c.world, a[0]),
                                        "no button named " + a[0] + " took the touch");
                            }});
    runner.addVerb("let-go", {1, 1, "let-go BUTTON", [](Runner::Context& c, const Args& a) {
                                  require(InputDriving::releaseButton(c.world, a[0]),
                                          "no button named " + a[0] + " was held");
                              }});
    runner.addVerb("tap", {1, 1, "tap BUTTON", [](Runner::Context& c, const Args& a) {
                               require(InputDriving::tapButton(c.world, a[0]),
                                       "no button named " + a[0] + " took the tap");
                           }});
    // Only the argument at index 1 is validated as a number, since index 0 is the slider's name.
    runner.addVerb("slider",
                   {2, 2, "slider NAME VALUE",
                    [](Runner::Context& c, const Args& a) {
                        require(InputDriving::setSlider(c.world, a[0], engine::parseFloat(a[1])),
                                "no slider named " + a[0]);
                    },
                    floatsAt({1})});
    // Goes to the world's key input directly, not through InputDriving, and has no answer to
    // check. That is why the validator compares the name with the known keys: a misspelt key would
    // otherwise be sent without any complaint. DOWN and UP are separate lines, so a scenario
    // decides how many frames lie between them.
    runner.addVerb("key",
                   {2, 2, "key DOWN|UP NAME (a desktop key: j, k, l, space, left, a, escape, ...)",
                    [](Runner::Context& c, const Args& a) {
                        // The validator admits only DOWN and UP, so the other branch is always UP.
                        if (a[0] == "DOWN") {
                            c.world.input().press(a[1]);
                        } else {
                            c.world.input().release(a[1]);
                        }
                    },
                    [](const Args& a) {
                        if (a[0] != "DOWN" && a[0] != "UP")
                            throw engine::MalformedLine("DOWN or UP, got " + a[0]);
                        // The list is built from the control table at each check, so a key added
                        // to the table is accepted here without a change to this verb.
                        const std::vector<std::string> keys = desktopKeys();
                        if (std::find(keys.begin(), keys.end(), a[1]) == keys.end()) {
                            std::string list;
                            for (const std::string& k : keys)
                                list += (list.empty() ? "" : ", ") + ("\"" + k + "\"");
                            throw engine::MalformedLine("no desktop key \"" + a[1] +
                                                        "\"; the keys are " + list);
                        }
                    }});
    runner.addVerb("expect no-sound",
                   {0, 0, "expect no-sound", [](Runner::Context& c, const Args&) {
                        auto* audio = c.world.service<engine::AudioSystem>();
                        // No audio service and an empty history both count as silence.
                        if (!audio || audio->history().empty()) return;
                        std::string heard;
                        // Each history entry is listed, so a clip that played twice is named twice
                        // in the failure message.
                        for (const auto& played : audio->history())
                            heard += (heard.empty() ? "" : ", ") + played.clip;
                        throw engine::CheckFailed("sounds played: " + heard);
                    }});
    runner.addVerb("expect sound-count",
                   {2, 2, "expect sound-count NAME N",
                    [](Runner::Context& c, const Args& a) {
                        const std::size_t got = soundCount(c.world, a[0]);
                        // The cast would turn a negative number into a huge count that could never
                        // match; the validator below refuses it first, as a malformed line and not
                        // a failed check.
                        require(got == static_cast<std::size_t>(engine::parseInt(a[1])),
                                "the sound " + a[0] + " played " + std::to_string(got) +
                                    " times, expected " + a[1]);
                    },
                    [](const Args& a) {
                        if (engine::parseInt(a[1]) < 0) throw engine::MalformedLine("N is a count");
                    }});
    // Lets a later "expect no-sound" judge only what has played since this line. Without an audio
    // service there is nothing to clear, and the verb still succeeds.
    runner.addVerb("clear sounds", {0, 0, "clear sounds", [](Runner::Context& c, const Args&) {
                                        if (auto* audio = c.world.service<engine::AudioSystem>())
                                            audio->clearHistory();
                                    }});
    // Asks only whether the sound has played, not how often; "expect sound-count" is the verb for
    // an exact number.
    runner.addVerb("expect sound",
                   {1, 1, "expect sound NAME", [](Runner::Context& c, const Args& a) {
                        require(InputDriving::soundPlayed(c.world, a[0]),
                                "the sound " + a[0] + " did not play");
                    }});
}
