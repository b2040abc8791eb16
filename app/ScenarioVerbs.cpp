#include "app/ScenarioVerbs.h"

#include "app/LevelVerbs.h"
#include "app/UnitVerbs.h"
#include "autoplay/InputDriving.h"
#include "engine/scenario/Scenario.h"

namespace {

using Runner = engine::ScenarioRunner;
using Args = std::vector<std::string>;

void require(bool done, const std::string& what) {
    if (!done) throw engine::CheckFailed(what);
}

Runner::Validate floatsAt(std::vector<std::size_t> at) {
    return [at](const Args& a) {
        for (std::size_t i : at) {
            if (i < a.size()) engine::parseFloat(a[i]);
        }
    };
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
    runner.addVerb("slider",
                   {2, 2, "slider NAME VALUE",
                    [](Runner::Context& c, const Args& a) {
                        require(InputDriving::setSlider(c.world, a[0], engine::parseFloat(a[1])),
                                "no slider named " + a[0]);
                    },
                    floatsAt({1})});
    runner.addVerb("expect sound",
                   {1, 1, "expect sound NAME", [](Runner::Context& c, const Args& a) {
                        require(InputDriving::soundPlayed(c.world, a[0]),
                                "the sound " + a[0] + " did not play");
                    }});
}
