// Scenario verbs that reach into objects from outside: the fields their components expose by
// name (read, compared, printed, set), the time scale, and the named messages they received.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scenario/Scenario.h"

namespace engine {
namespace {

using Context = ScenarioRunner::Context;
using Args = std::vector<std::string>;

std::string quote(const std::string& s) {
    return "\"" + s + "\"";
}

// Throws instead of returning null, so the verbs can use the reference without a check of their
// own.
SceneObject& target(World& world, const std::string& who) {
    SceneObject* o = findScenarioTarget(world, who);
    if (!o) throw CheckFailed("no object " + quote(who));
    return *o;
}

std::string shown(const Arg& v) {
    if (v.isFloat()) {
        // %g keeps six significant digits, so 1000.002 is shown as 1000; a failed comparison can
        // therefore print two equal-looking numbers.
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", v.asFloat());
        return buf;
    }
    if (v.isBool()) return v.asBool() ? "true" : "false";
    return v.asString();
}

// The field of the first component of `o` that exposes one by that name.
Arg readField(const SceneObject& o, const std::string& who, const std::string& field) {
    // Components are asked in order and the first that exposes the field answers, even if a later
    // one has a field of the same name.
    for (const auto& c : o.components()) {
        if (FieldFn read = c->operations().findField(Name(field))) return read(*c);
    }
    throw CheckFailed(quote(who) + " has no field " + quote(field));
}

// Used by both the run and the check function of "expect field", so they agree on which form a
// line has. Any other word, "<=" included, is taken as a value.
bool isComparison(const std::string& word) {
    return word == "<" || word == ">";
}

// Which objects received which named operations, since the run began or the log was cleared.
struct Deliveries {
    // The address serves only as an identity and is not dereferenced. Being a set, it records that
    // an operation arrived, not how often.
    std::set<std::pair<const SceneObject*, std::uint32_t>> seen;
};

}  // namespace

void addObjectVerbs(ScenarioRunner& runner) {
    // Shared ownership, because the watcher and the message verbs keep using this one log after
    // the function has returned.
    auto deliveries = std::make_shared<Deliveries>();
    watchOperations([deliveries](const SceneObject& receiver, Name operation) {
        deliveries->seen.insert({&receiver, operation.id()});
    });

    runner.addVerb(
        "expect field",
        {3, 4, "expect field OBJECT FIELD VALUE [TOLERANCE] | expect field OBJECT FIELD <|> VALUE",
         [](Context& c, const Args& a) {
             const Arg got = readField(target(c.world, a[0]), a[0], a[1]);
             const std::string what = a[0] + "." + a[1];
             if (isComparison(a[2])) {
                 // a[3] exists here only because the check function below insists on exactly four
                 // words for a comparison.
                 const float limit = parseFloat(a[3]);
                 const float v = got.asFloat();
                 // Written as a negated test so that a NaN fails in both directions. The
                 // comparison is strict: a field of 5 passes "< 10" but not "< 5".
                 if (!(a[2] == "<" ? v < limit : v > limit)) {
                     throw CheckFailed(what + " is " + shown(got) + ", not " + a[2] + " " + a[3]);
                 }
                 return;
             }
             const Arg want = parseArg(a[2]);
             bool same;
             // One string on either side makes it an exact text comparison, and a tolerance plays
             // no part.
             if (got.isString() || want.isString()) {
                 same = got.asString() == want.asString();
             } else {
                 // The tolerance is inclusive and defaults to 0.001: against an expected 0.5, a
                 // field of 0.5005 passes and 0.502 fails. Bools take this numeric path too.
                 const float tol = a.size() > 3 ? parseFloat(a[3]) : 1e-3f;
                 same = std::fabs(got.asFloat() - want.asFloat()) <= tol;
             }
             if (!same) throw CheckFailed(what + ": expected " + a[2] + ", got " + shown(got));
         },
         [](const Args& a) {
             // Looks at the words alone, without a world or an object, so the form of a line can
             // be judged apart from running it.
             if (isComparison(a[2])) {
                 if (a.size() != 4)
                     throw MalformedLine("usage: expect field OBJECT FIELD <|> VALUE");
                 parseFloat(a[3]);
             } else if (a.size() > 3) {
                 parseFloat(a[3]);
             }
         }});
    runner.addVerb("print field", {2, 2, "print field OBJECT FIELD", [](Context& c, const Args& a) {
                                       const Arg v = readField(target(c.world, a[0]), a[0], a[1]);
                                       c.out << a[0] << "." << a[1] << " " << shown(v) << "\n";
                                   }});
    runner.addVerb("set field",
                   {3, 3, "set field OBJECT FIELD VALUE", [](Context& c, const Args& a) {
                        SceneObject& o = target(c.world, a[0]);
                        // Looks for a setter, not a reader, so a component that only lets the
                        // field be read is passed over and a later one may take the value.
                        for (const auto& comp : o.components()) {
                            if (FieldSetFn set = comp->operations().findFieldSetter(Name(a[1]))) {
                                set(*comp, parseArg(a[2]));
                                return;
                            }
                        }
                        throw CheckFailed(quote(a[0]) + " has no field " + quote(a[1]));
                    }});
    runner.addVerb(
        "expect timescale",
        {1, 2, "expect timescale V [TOLERANCE]",
         [](Context& c, const Args& a) {
             const float want = parseFloat(a[0]);
             const float tol = a.size() > 1 ? parseFloat(a[1]) : 1e-3f;
             const float got = c.world.time().timeScale;
             // Negated like the field comparison, so a NaN time scale fails rather than slipping
             // through.
             if (!(std::fabs(got - want) <= tol)) {
                 throw CheckFailed("the time scale is " + shown(Arg(got)) + ", expected " + a[0]);
             }
         },
         [](const Args& a) {
             // The results are dropped; the calls matter only for how parseFloat treats a word
             // that is not a number.
             for (const std::string& w : a)
                 parseFloat(w);
         }});
    runner.addVerb(
        "expect message",
        {2, 2, "expect message OBJECT OPERATION", [deliveries](Context& c, const Args& a) {
             const SceneObject& o = target(c.world, a[0]);
             // The word becomes an id through Name, the same kind of id the watcher stored. One
             // delivery since the start or the last "clear messages" is enough.
             if (!deliveries->seen.count({&o, Name(a[1]).id()})) {
                 throw CheckFailed(quote(a[0]) + " received no " + quote(a[1]));
             }
         }});
    runner.addVerb(
        "expect no-message",
        {2, 2, "expect no-message OBJECT OPERATION", [deliveries](Context& c, const Args& a) {
             // The object is looked up first, so a misspelt name fails the line instead of passing
             // as an object that received nothing.
             const SceneObject& o = target(c.world, a[0]);
             if (deliveries->seen.count({&o, Name(a[1]).id()})) {
                 throw CheckFailed(quote(a[0]) + " received " + quote(a[1]));
             }
         }});
    runner.addVerb("clear messages", {0, 0, "clear messages", [deliveries](Context&, const Args&) {
                                          // Empties the log for all objects at once; both message
                                          // verbs hold the same log and see it straight away.
                                          deliveries->seen.clear();
                                      }});
}

}  // namespace engine
