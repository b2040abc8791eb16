/*
 * Registers the verbs with which a script strikes, places and inspects units. Each entry pairs an
 * action, which looks its object up in the world and then acts or compares, with a check that sees
 * only the words of the line. Bad wording ends in MalformedLine, a world that differs from the
 * script in CheckFailed. Some actions take the wording as already checked and choose a case
 * without testing it again, so a change to one lambda has to be matched in the other.
 */
#include "app/UnitVerbs.h"

#include <cmath>
#include <string>

#include "arena/DamageObject.h"
#include "arena/IDamagable.h"
#include "combat/HealthSystem.h"
#include "combat/UnitState.h"
#include "combat/UnitStateNames.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scenario/Scenario.h"

namespace {

using Runner = engine::ScenarioRunner;
using Args = std::vector<std::string>;

// Gives a reference, not a pointer: a missing object throws here, so the verbs can chain calls on
// the result without a null test.
engine::SceneObject& target(engine::World& world, const std::string& who) {
    engine::SceneObject* o = engine::findScenarioTarget(world, who);
    if (!o) throw engine::CheckFailed("no object \"" + who + "\"");
    return *o;
}

// The result indexes a glm vector, so x, y and z must stay 0, 1 and 2. The wording check of
// "expect coord" calls this for its throw alone.
int axisIndex(const std::string& axis) {
    if (axis == "x") return 0;
    if (axis == "y") return 1;
    if (axis == "z") return 2;
    throw engine::MalformedLine("axis must be x, y or z, got \"" + axis + "\"");
}

// Three decimals for the failure messages: 1.23456 becomes "1.235". A value too long for the
// buffer is cut short by snprintf, not written past its end.
std::string text(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    return buf;
}

}  // namespace

void addUnitVerbs(Runner& runner) {
    runner.addVerb(
        "hit", {2, 4, "hit OBJECT DAMAGE [from OBJECT]",
                [](Runner::Context& c, const Args& a) {
                    engine::SceneObject& victim = target(c.world, a[0]);
                    // Without the "from" part the blow has a null inflictor. An attacker that is
                    // named but not found throws here, before anything has been struck.
                    engine::SceneObject* from = a.size() == 4 ? &target(c.world, a[3]) : nullptr;
                    for (const auto& comp : victim.components()) {
                        // IDamagable is an interface beside the component base, hence the cast.
                        // The first component that has it takes the blow and the search ends, so
                        // one line deals one hit.
                        if (auto* damagable = dynamic_cast<IDamagable*>(comp.get())) {
                            // Only damage and inflictor are given; knockDown, the forces and the
                            // rest keep the record's defaults. The record is a local that ends
                            // with this block, while Hit takes it by reference.
                            DamageObject blow(engine::parseInt(a[1]), from);
                            damagable->Hit(blow);
                            return;
                        }
                    }
                    throw engine::CheckFailed(a[0] + " takes no hits");
                },
                [](const Args& a) {
                    engine::parseInt(a[1]);
                    // The count range lets three arguments through, so a "from" without its object
                    // is refused here.
                    if (a.size() == 3 || (a.size() == 4 && a[2] != "from")) {
                        throw engine::MalformedLine("usage: hit OBJECT DAMAGE [from OBJECT]");
                    }
                }});
    runner.addVerb("expect velocity",
                   {4, 5, "expect velocity OBJECT X Y Z [TOLERANCE]",
                    [](Runner::Context& c, const Args& a) {
                        auto* body = target(c.world, a[0]).getComponent<engine::Rigidbody>();
                        if (!body) throw engine::CheckFailed(a[0] + " has no rigid body");
                        const glm::vec3 v = body->velocity();
                        const glm::vec3 want{engine::parseFloat(a[1]), engine::parseFloat(a[2]),
                                             engine::parseFloat(a[3])};
                        const float tol = a.size() > 4 ? engine::parseFloat(a[4]) : 0.1f;
                        // The tolerance is a distance, not a margin per axis: being 0.08 off on
                        // both x and y is 0.113 away and fails at the default 0.1. A distance
                        // equal to the tolerance passes.
                        if (glm::length(v - want) > tol) {
                            throw engine::CheckFailed(a[0] + " moves at (" + text(v.x) + ", " +
                                                      text(v.y) + ", " + text(v.z) + ")");
                        }
                    },
                    [](const Args& a) {
                        for (std::size_t i = 1; i < a.size(); ++i)
                            engine::parseFloat(a[i]);
                    }});
    runner.addVerb("place",
                   {4, 4, "place OBJECT X Y Z",
                    [](Runner::Context& c, const Args& a) {
                        target(c.world, a[0])
                            .transform()
                            .setPosition({engine::parseFloat(a[1]), engine::parseFloat(a[2]),
                                          engine::parseFloat(a[3])});
                    },
                    [](const Args& a) {
                        for (int i = 1; i < 4; ++i)
                            engine::parseFloat(a[i]);
                    }});
    runner.addVerb("expect state",
                   {2, 2, "expect state OBJECT STATE (IDLE, PUNCH, KNOCKDOWN, ...)",
                    [](Runner::Context& c, const Args& a) {
                        auto* unit = target(c.world, a[0]).getComponentInChildren<UnitState>();
                        if (!unit) throw engine::CheckFailed(a[0] + " has no unit state");
                        // Compared as names. The wording check refuses unknown states, so a
                        // mismatch here is a real difference and not a misspelling.
                        const auto got = unitStateName(unit->currentState);
                        if (got != a[1]) {
                            throw engine::CheckFailed(a[0] + ": expected state " + a[1] + ", got " +
                                                      std::string(got));
                        }
                    },
                    [](const Args& a) {
                        if (!unitStateFromName(a[1])) {
                            throw engine::MalformedLine("no unit state named \"" + a[1] + "\"");
                        }
                    }});
    runner.addVerb("expect hp", {2, 2, "expect hp OBJECT N",
                                 [](Runner::Context& c, const Args& a) {
                                     auto* hp = target(c.world, a[0]).getComponent<HealthSystem>();
                                     if (!hp)
                                         throw engine::CheckFailed(a[0] + " has no hit points");
                                     // Whole numbers compared exactly, without the tolerance that
                                     // velocity and position allow.
                                     if (hp->CurrentHp != engine::parseInt(a[1])) {
                                         throw engine::CheckFailed(a[0] + ": expected " + a[1] +
                                                                   " hit points, got " +
                                                                   std::to_string(hp->CurrentHp));
                                     }
                                 },
                                 [](const Args& a) { engine::parseInt(a[1]); }});
    runner.addVerb("expect position",
                   {4, 5, "expect position OBJECT X Y Z [TOLERANCE]",
                    [](Runner::Context& c, const Args& a) {
                        const glm::vec3 p = target(c.world, a[0]).transform().position();
                        const glm::vec3 want{engine::parseFloat(a[1]), engine::parseFloat(a[2]),
                                             engine::parseFloat(a[3])};
                        const float tol = a.size() > 4 ? engine::parseFloat(a[4]) : 0.1f;
                        if (glm::length(p - want) > tol) {
                            throw engine::CheckFailed(a[0] + " stands at (" + text(p.x) + ", " +
                                                      text(p.y) + ", " + text(p.z) + ")");
                        }
                    },
                    [](const Args& a) {
                        for (std::size_t i = 1; i < a.size(); ++i)
                            engine::parseFloat(a[i]);
                    }});
    runner.addVerb(
        "expect coord",
        {4, 4, "expect coord OBJECT x|y|z <|> VALUE",
         [](Runner::Context& c, const Args& a) {
             const float v = target(c.world, a[0]).transform().position()[axisIndex(a[1])];
             const float limit = engine::parseFloat(a[3]);
             // Anything but < is taken as >, which holds because the wording check admits just
             // these two. Both are strict: a value equal to the limit fails either way.
             const bool holds = a[2] == "<" ? v < limit : v > limit;
             if (!holds) {
                 // The printed value is rounded: 3.0001 tested with < 3 reads "is 3.000, not < 3".
                 throw engine::CheckFailed(a[0] + "." + a[1] + " is " + text(v) + ", not " + a[2] +
                                           " " + a[3]);
             }
         },
         [](const Args& a) {
             axisIndex(a[1]);
             if (a[2] != "<" && a[2] != ">") {
                 throw engine::MalformedLine("compare with < or >, got \"" + a[2] + "\"");
             }
             engine::parseFloat(a[3]);
         }});
    runner.addVerb("expect facing",
                   {2, 2, "expect facing OBJECT Left|Right",
                    [](Runner::Context& c, const Args& a) {
                        // Left faces +x (1), Right faces -x (-1). The combat side's facing
                        // counts: it is the one attacks and hit boxes use.
                        const int want = a[1] == "Left" ? 1 : -1;
                        std::string seen;
                        // Asks the components in turn for a field by name, so no unit class has to
                        // be known here. Those without the field are skipped, and the first that
                        // agrees ends the check.
                        for (const auto& comp : target(c.world, a[0]).components()) {
                            engine::FieldFn fn =
                                comp->operations().findField(engine::Name("currentDirection"));
                            if (!fn) continue;
                            const int got = fn(*comp).asInt();
                            if (got == want) return;
                            // Collects the facings that disagreed, with their component names, for
                            // the message. A value other than 1 or -1, such as 2, is printed as a
                            // number.
                            seen += std::string(seen.empty() ? "" : ", ") +
                                    std::string(comp->typeName()) + " " +
                                    (got == 1    ? "Left"
                                     : got == -1 ? "Right"
                                                 : std::to_string(got));
                        }
                        if (!seen.empty()) throw engine::CheckFailed(a[0] + " faces " + seen);
                        throw engine::CheckFailed(a[0] + " has no facing");
                    },
                    [](const Args& a) {
                        // The action turns every word but Left into -1, so a misspelling has to be
                        // stopped here.
                        if (a[1] != "Left" && a[1] != "Right") {
                            throw engine::MalformedLine("facing is Left or Right");
                        }
                    }});
}
