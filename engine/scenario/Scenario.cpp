/*
 * Reads a script of verbs, checks all of it, then runs it line by line against a World until the
 * end or the first failure. Text becomes words in split, resolve matches them to an entry in the
 * verb table, and that entry's argument limits and optional validator are applied before any line
 * runs. The core verbs report trouble by throwing: CheckFailed becomes exit code 1 and
 * MalformedLine becomes 2. The parse functions serve both phases, since a validator discards the
 * number and the run step parses the same word again.
 */
#include "engine/scenario/Scenario.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/storage/Settings.h"

namespace engine {
namespace {

std::string quote(const std::string& s) {
    return "\"" + s + "\"";
}

// Steps the world until its game clock has advanced by `seconds` or the frame cap is used up;
// neither ending throws. With `seconds` at 0 the clock is already there and no frame runs. For 2
// seconds at a frame of 0.5 the cap is ceil(4) * 50 + 10 = 210 frames.
void runFramesUntilGameSeconds(World& world, float seconds, float frame) {
    const double end = world.time().time + seconds;
    // Paused worlds would never get there: bound the wait by real frames as well. The verbs
    // keep `seconds` within kLongestWait, so the count fits.
    const auto maxFrames = static_cast<std::int64_t>(std::ceil(seconds / frame)) * 50 + 10;
    // The 1e-9 absorbs rounding in the summed clock: a time just short of `end` counts as reached
    // instead of costing one more frame.
    for (std::int64_t i = 0; i < maxFrames && world.time().time + 1e-9 < end; ++i)
        world.step(frame);
}

// Seconds to wait, within what a scripted run may wait at once.
float parseSeconds(const std::string& word) {
    // parseFloat has already refused nan, which would otherwise pass both comparisons below, as
    // each is false for it.
    const float v = parseFloat(word);
    if (v < 0.0f || v > ScenarioRunner::kLongestWait) {
        throw MalformedLine("seconds must be between 0 and " +
                            std::to_string(static_cast<int>(ScenarioRunner::kLongestWait)) +
                            ", got " + quote(word));
    }
    return v;
}

// True for an empty string as well. The cast is needed because isspace is undefined for negative
// values, which bytes above 127 become where char is signed.
bool isBlank(const std::string& line) {
    for (const char c : line) {
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

}  // namespace

SceneObject* findScenarioTarget(World& world, const std::string& who) {
    // "NAME#N": the Nth active object of that name (or tag), counted from 1.
    const std::size_t hash = who.rfind('#');
    int nth = 1;
    std::string base = who;
    // The suffix counts only when it is entirely a number of 1 or more. "Crate#2" gives base
    // "Crate" and nth 2, while "Crate#0", "Crate#x" and "#2" are looked up whole, so a name may
    // itself contain a '#'.
    if (hash != std::string::npos && hash > 0 && hash + 1 < who.size()) {
        int n = 0;
        auto [p, ec] = std::from_chars(who.data() + hash + 1, who.data() + who.size(), n);
        if (ec == std::errc() && p == who.data() + who.size() && n >= 1) {
            nth = n;
            base = who.substr(0, hash);
        }
    }
    const bool byTag = base.rfind("tag:", 0) == 0;
    // The world's own lookup answers for the first match, with or without "#1"; the code below
    // handles 2 and up.
    if (nth == 1) return byTag ? world.findWithTag(base.substr(4)) : world.find(base);
    if (byTag) {
        const std::vector<SceneObject*> tagged = world.findAllWithTag(base.substr(4));
        // Asking past the last match is an ordinary "not found": the third of two tagged objects
        // gives null.
        return static_cast<std::size_t>(nth) <= tagged.size() ? tagged[nth - 1] : nullptr;
    }
    for (SceneObject* o : world.objects(false)) {
        // The count drops only on a name match, because && stops at a false left side, and it
        // reaches 0 at the wanted object.
        if (o->name() == base && --nth == 0) return o;
    }
    return nullptr;
}

// Explicit prefixes are tried before any guessing, so "string:12" stays text where a bare "12"
// becomes an int. A bad number after "int:" or "float:" throws MalformedLine, whereas a bare word
// that fits no other kind falls through to a string.
Arg parseArg(const std::string& word) {
    auto typed = [&](const char* prefix) { return word.rfind(prefix, 0) == 0; };
    if (typed("int:")) return Arg(parseInt(word.substr(4)));
    if (typed("float:")) return Arg(parseFloat(word.substr(6)));
    if (typed("bool:")) return Arg(word.substr(5) == "true");
    if (typed("string:")) return Arg(word.substr(7));
    if (word == "true" || word == "false") return Arg(word == "true");
    int i = 0;
    auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), i);
    // The parse must consume the whole word. "3.5" stops at the point and goes on to the float
    // attempt, "3000000000" overflows an int and also ends up a float, and "3rd" fails both and
    // remains a word.
    if (ec == std::errc() && p == word.data() + word.size()) return Arg(i);
    float f = 0;
    auto [pf, ecf] = std::from_chars(word.data(), word.data() + word.size(), f);
    if (ecf == std::errc() && pf == word.data() + word.size()) return Arg(f);
    return Arg(word);
}

// Accepts an optional minus and decimal digits, nothing else: from_chars skips no leading space
// and takes no '+'. The end pointer test catches "12x", where parsing succeeds but stops at the x,
// and the error code catches values too large for an int.
int parseInt(const std::string& word) {
    int v = 0;
    auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (ec != std::errc() || p != word.data() + word.size()) {
        throw MalformedLine("not a whole number: " + quote(word));
    }
    return v;
}

float parseFloat(const std::string& word) {
    float v = 0;
    auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    // from_chars accepts "inf" and "nan" as floats, so the isfinite test is what keeps them out of
    // waits, positions and tolerances.
    if (ec != std::errc() || p != word.data() + word.size() || !std::isfinite(v)) {
        throw MalformedLine("not a number: " + quote(word));
    }
    return v;
}

// Object verbs are added second, so one that shared a name with a core verb would replace it.
ScenarioRunner::ScenarioRunner(World& world) : world_(&world) {
    addCoreVerbs();
    addObjectVerbs(*this);
}

ScenarioRunner::~ScenarioRunner() {
    watchOperations({});
}

// Registering a name again replaces its entry. Adding other names does not move existing entries
// in the map, so pointers from resolve stay valid.
void ScenarioRunner::addVerb(const std::string& name, Verb verb) {
    verbs_[name] = std::move(verb);
}

// A quote opens a quoted word only at the start of a word: ab"c d" splits into ab"c and d". A
// closing quote ends the word at once, even with no space after it, and "" yields an empty word,
// which is how a line passes an empty argument.
std::vector<std::string> ScenarioRunner::split(const std::string& line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i])))
            ++i;
        if (i >= line.size()) break;
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                // A backslash makes the next character literal, so \" gives a quote and \n gives a
                // plain n. A backslash at the very end has nothing to escape; it is kept, and the
                // word is then refused as unclosed.
                if (line[i] == '\\' && i + 1 < line.size()) {
                    word += line[i + 1];
                    i += 2;
                } else if (line[i] == '"') {
                    ++i;
                    closed = true;
                    break;
                } else {
                    word += line[i++];
                }
            }
            if (!closed) throw MalformedLine("unclosed quote");
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) {
                word += line[i++];
            }
        }
        words.push_back(word);
    }
    return words;
}

// Finds the verb and rewrites the line to match it. "expect int KEY 5" arrives as verb "expect"
// with three arguments and leaves as verb "expect int" with KEY and 5. The two-word name is tried
// first; otherwise "print digest" would reach "print" and merely print the word. Null means that
// neither form is registered.
const ScenarioRunner::Verb* ScenarioRunner::resolve(ScenarioLine& line) const {
    if (!line.args.empty()) {
        auto two = verbs_.find(line.verb + " " + line.args.front());
        if (two != verbs_.end()) {
            line.verb += " " + line.args.front();
            line.args.erase(line.args.begin());
            return &two->second;
        }
    }
    auto one = verbs_.find(line.verb);
    return one == verbs_.end() ? nullptr : &one->second;
}

int ScenarioRunner::runFile(const std::string& path, std::ostream& out) {
    const auto refuse = [&](const std::string& why) {
        out << "scenario " << path << ": " << why << "\n";
        return 2;
    };
    std::error_code ec;
    // The error_code overload keeps a missing path from throwing; it is not a folder, so it goes
    // on to fail at the open below and is reported as unreadable. Folders are caught first because
    // some platforms let a stream open one.
    const auto status = std::filesystem::status(path, ec);
    if (std::filesystem::is_directory(status)) return refuse("is a folder, not a scenario file");
    std::ifstream in(path, std::ios::binary);
    if (!in) return refuse("cannot be read");
    if (!std::filesystem::is_regular_file(status)) return refuse("is not a regular file");
    // Read no further than the limit, whatever the file claims to be.
    std::string text(kMaxFileBytes + 1, '\0');
    // The buffer is one byte longer than the limit, so a full file of 1048576 bytes can be told
    // from a larger one. A shorter file hits the end, which sets the eof and fail bits but not
    // bad, and gcount then gives the true length.
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) return refuse("cannot be read");
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxFileBytes) {
        return refuse("is larger than the " + std::to_string(kMaxFileBytes) +
                      " bytes a scenario may hold");
    }
    // Refuses white space only. A file with nothing but comments passes here and goes on to
    // runText with no lines to run.
    if (isBlank(text)) return refuse("is empty: a scenario needs at least one line to run");
    return runText(text, path, out);
}

// Fills `lines` with resolved, checked lines and stops at the first malformed one. Lines before it
// remain in the vector, so a false result means the contents must not be run.
bool ScenarioRunner::readLines(const std::string& text, const std::string& source,
                               std::ostream& out, std::vector<ScenarioLine>& lines) const {
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Counted before blanks and comments are skipped, so reported numbers match the text as
        // the user sees it.
        ++number;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        // Any white space, form feeds and stray carriage returns too, makes a line blank.
        if (isBlank(raw)) continue;
        // The blank test above guarantees a hit, so `first` is a valid index. The set holds the
        // same characters as isspace in the default locale, apart from the newline that getline
        // removed.
        const std::size_t first = raw.find_first_not_of(" \t\f\v\r");
        // A '#' starts a comment only as the first visible character; later in the line it belongs
        // to a word, as in Crate#2.
        if (raw[first] == '#') continue;
        ScenarioLine line;
        line.number = number;
        line.text = raw.substr(first);
        try {
            std::vector<std::string> words = split(line.text);
            if (words.empty()) continue;
            line.verb = words.front();
            line.args.assign(words.begin() + 1, words.end());
            // Must come before the count: resolve moves a sub-verb out of the arguments, and the
            // limits cover only what is left.
            const Verb* verb = resolve(line);
            if (!verb) throw MalformedLine("unknown verb " + quote(line.verb));
            const int n = static_cast<int>(line.args.size());
            if (n < verb->minArgs || n > verb->maxArgs) {
                throw MalformedLine("usage: " + verb->usage);
            }
            if (verb->validate) verb->validate(line.args);
        } catch (const MalformedLine& e) {
            out << "scenario " << source << ":" << number << ": malformed: " << e.what() << "\n  "
                << line.text << "\n";
            return false;
        }
        lines.push_back(std::move(line));
    }
    return true;
}

int ScenarioRunner::checkText(const std::string& text, const std::string& source,
                              std::ostream& out) const {
    // The lines are collected and dropped; only whether they all passed matters.
    std::vector<ScenarioLine> lines;
    return readLines(text, source, out, lines) ? 0 : 2;
}

int ScenarioRunner::runText(const std::string& text, const std::string& source, std::ostream& out) {
    // Read and check every line before running any, so a typo at the end does not waste a run.
    std::vector<ScenarioLine> lines;
    if (!readLines(text, source, out, lines)) return 2;
    for (const ScenarioLine& line : lines) {
        // The name was completed by resolve, so it is an exact key of the table and `at` finds it.
        const Verb& verb = verbs_.at(line.verb);
        // The world is looked up again for each line, so a verb that calls switchTo redirects the
        // lines after it, while its own context keeps the old world.
        Context ctx{*world_, out, line};
        try {
            verb.run(ctx, line.args);
        } catch (const CheckFailed& e) {
            out << "scenario " << source << ":" << line.number << ": check failed: " << e.what()
                << "\n  " << line.text << "\n";
            return 1;
        } catch (const MalformedLine& e) {
            out << "scenario " << source << ":" << line.number << ": malformed: " << e.what()
                << "\n  " << line.text << "\n";
            return 2;
        }
    }
    out << "scenario " << source << ": all checks held\n";
    return 0;
}

void ScenarioRunner::addCoreVerbs() {
    // Builds a validator that parses the arguments at the given positions and ignores the values,
    // relying on parseInt to throw. Positions past the end are skipped, so optional arguments can
    // be listed. The list is captured by copy because the validator outlives this call.
    auto ints = [](std::vector<std::size_t> at) {
        return [at](const std::vector<std::string>& a) {
            for (std::size_t i : at) {
                if (i < a.size()) parseInt(a[i]);
            }
        };
    };
    auto floats = [](std::vector<std::size_t> at) {
        return [at](const std::vector<std::string>& a) {
            for (std::size_t i : at) {
                if (i < a.size()) parseFloat(a[i]);
            }
        };
    };

    // Seeds through a static call, so the seed is not tied to the current world. A negative N
    // wraps around in the cast: -1 becomes the largest 64-bit value, which is still repeatable.
    addVerb("seed", {1, 1, "seed N",
                     [](Context&, const auto& a) {
                         Random::seed(static_cast<std::uint64_t>(parseInt(a[0])));
                     },
                     ints({0})});
    // A scene that cannot be loaded counts as a failed check, exit 1, since the line itself is
    // well formed.
    addVerb("load", {1, 1, "load SCENE", [](Context& c, const auto& a) {
                         if (!c.world.loadScene(a[0])) throw CheckFailed("no scene " + quote(a[0]));
                     }});
    // Captures the runner, not the value, so a frameSeconds changed after construction applies to
    // the next line run. The same holds for both waiting verbs below.
    addVerb("frames",
            {1, 1, "frames N",
             [this](Context& c, const auto& a) { c.world.runFrames(parseInt(a[0]), frameSeconds); },
             ints({0})});
    auto seconds = [](const std::vector<std::string>& a) { parseSeconds(a[0]); };
    addVerb("seconds", {1, 1, "seconds T (game seconds)",
                        [this](Context& c, const auto& a) {
                            runFramesUntilGameSeconds(c.world, parseSeconds(a[0]), frameSeconds);
                        },
                        seconds});
    addVerb("realseconds", {1, 1, "realseconds T",
                            [this](Context& c, const auto& a) {
                                c.world.advance(parseSeconds(a[0]), frameSeconds);
                            },
                            seconds});
    // One function serves as validator and parser, so the two phases cannot disagree on the range.
    // Both ends are allowed, and 0 is the paused case that the frame cap in
    // runFramesUntilGameSeconds exists for.
    auto timeScale = [](const std::string& word) {
        const float v = parseFloat(word);
        if (v < 0.0f || v > kFastestTimeScale) {
            throw MalformedLine("the time scale must be between 0 and " +
                                std::to_string(static_cast<int>(kFastestTimeScale)) + ", got " +
                                quote(word));
        }
        return v;
    };
    addVerb("timescale",
            {1, 1, "timescale V",
             [timeScale](Context& c, const auto& a) { c.world.time().timeScale = timeScale(a[0]); },
             [timeScale](const auto& a) { timeScale(a[0]); }});

    addVerb("set int",
            {2, 2, "set int KEY N",
             [](Context& c, const auto& a) { settings(c.world).setInt(a[0], parseInt(a[1])); },
             ints({1})});
    addVerb("set float",
            {2, 2, "set float KEY X",
             [](Context& c, const auto& a) { settings(c.world).setFloat(a[0], parseFloat(a[1])); },
             floats({1})});
    addVerb("set string", {2, 2, "set string KEY TEXT", [](Context& c, const auto& a) {
                               settings(c.world).setString(a[0], a[1]);
                           }});
    addVerb("expect int", {2, 2, "expect int KEY N",
                           [](Context& c, const auto& a) {
                               SettingsStore& s = settings(c.world);
                               const int want = parseInt(a[1]);
                               // Checked before reading, so an absent key is reported as such
                               // rather than as a mismatch with whatever getInt returns for it.
                               if (!s.hasKey(a[0]))
                                   throw CheckFailed(quote(a[0]) + " is not stored");
                               const int got = s.getInt(a[0]);
                               if (got != want) {
                                   throw CheckFailed(quote(a[0]) + ": expected " + a[1] + ", got " +
                                                     std::to_string(got));
                               }
                           },
                           ints({1})});
    // Without a tolerance, 0.0001 is used: a stored 0.5004 fails against 0.5, a difference of
    // 0.0004, but passes with a tolerance of 0.001.
    addVerb("expect float", {2, 3, "expect float KEY X [TOLERANCE]",
                             [](Context& c, const auto& a) {
                                 SettingsStore& s = settings(c.world);
                                 const float want = parseFloat(a[1]);
                                 const float tol = a.size() > 2 ? parseFloat(a[2]) : 1e-4f;
                                 if (!s.hasKey(a[0]))
                                     throw CheckFailed(quote(a[0]) + " is not stored");
                                 const float got = s.getFloat(a[0], NAN);
                                 // Written as "not within" rather than "greater than" so that nan
                                 // fails: every comparison with nan is false, and the negation
                                 // turns that into a failed check.
                                 if (!(std::fabs(got - want) <= tol)) {
                                     throw CheckFailed(quote(a[0]) + ": expected " + a[1] +
                                                       ", got " + std::to_string(got));
                                 }
                             },
                             floats({1, 2})});
    addVerb("expect string", {2, 2, "expect string KEY TEXT", [](Context& c, const auto& a) {
                                  SettingsStore& s = settings(c.world);
                                  if (!s.hasKey(a[0])) {
                                      throw CheckFailed(quote(a[0]) + " is not stored");
                                  }
                                  const std::string got = s.getString(a[0]);
                                  if (got != a[1]) {
                                      throw CheckFailed(quote(a[0]) + ": expected " + quote(a[1]) +
                                                        ", got " + quote(got));
                                  }
                              }});
    addVerb("expect missing", {1, 1, "expect missing KEY", [](Context& c, const auto& a) {
                                   if (settings(c.world).hasKey(a[0])) {
                                       throw CheckFailed(quote(a[0]) + " is stored");
                                   }
                               }});

    addVerb("expect log", {1, 1, "expect log \"LINE\"", [](Context&, const auto& a) {
                               if (!Log::contains(a[0]))
                                   throw CheckFailed("no log line " + quote(a[0]));
                           }});
    addVerb("expect log-contains",
            {1, 1, "expect log-contains \"TEXT\"", [](Context&, const auto& a) {
                 if (!Log::containsSubstring(a[0])) {
                     throw CheckFailed("no log line containing " + quote(a[0]));
                 }
             }});
    // Uses the same test as "expect log", so for one text and an unchanged log exactly one of the
    // two holds.
    addVerb("expect no-log", {1, 1, "expect no-log \"LINE\"", [](Context&, const auto& a) {
                                  if (Log::contains(a[0]))
                                      throw CheckFailed("log line " + quote(a[0]) + " was written");
                              }});
    addVerb("clear log", {0, 0, "clear log", [](Context&, const auto&) { Log::clear(); }});

    // The limits 1 to 5 also admit 3 and 4 arguments, a position with coordinates missing. The
    // validator refuses those, which lets the run step treat exactly 5 as "position given".
    addVerb(
        "create",
        {1, 5, "create NAME [TAG [X Y Z]]",
         [](Context& c, const auto& a) {
             SceneObject* o = c.world.createObject(a[0]);
             if (a.size() > 1) o->setTag(a[1]);
             if (a.size() == 5) {
                 o->transform().setPosition({parseFloat(a[2]), parseFloat(a[3]), parseFloat(a[4])});
             }
         },
         [](const std::vector<std::string>& a) {
             if (a.size() != 1 && a.size() != 2 && a.size() != 5) {
                 throw MalformedLine("usage: create NAME [TAG [X Y Z]]");
             }
             for (std::size_t i = 2; i < a.size(); ++i)
                 parseFloat(a[i]);
         }});
    addVerb("send", {2, 3, "send OBJECT|tag:TAG OPERATION [ARG]", [](Context& c, const auto& a) {
                         SceneObject* o = findScenarioTarget(c.world, a[0]);
                         if (!o) throw CheckFailed("no object " + quote(a[0]));
                         o->sendMessage(Name(a[1]), a.size() > 2 ? parseArg(a[2]) : Arg());
                     }});
    addVerb("expect object", {1, 1, "expect object NAME|tag:TAG", [](Context& c, const auto& a) {
                                  if (!findScenarioTarget(c.world, a[0]))
                                      throw CheckFailed("no object " + quote(a[0]));
                              }});
    // Shares the lookup with "expect object", including the count suffix: "expect no-object
    // Crate#3" holds when there are fewer than three.
    addVerb("expect no-object",
            {1, 1, "expect no-object NAME|tag:TAG", [](Context& c, const auto& a) {
                 if (findScenarioTarget(c.world, a[0])) {
                     throw CheckFailed("object " + quote(a[0]) + " is present");
                 }
             }});
    addVerb("expect tag-count", {2, 2, "expect tag-count TAG N",
                                 [](Context& c, const auto& a) {
                                     const auto got = c.world.findAllWithTag(a[0]).size();
                                     // The cast matches the unsigned size. A negative N becomes a
                                     // huge number and so never equals a real count.
                                     if (got != static_cast<std::size_t>(parseInt(a[1]))) {
                                         throw CheckFailed(quote(a[0]) + ": expected " + a[1] +
                                                           " objects, got " + std::to_string(got));
                                     }
                                 },
                                 ints({1})});
    addVerb("print digest", {0, 0, "print digest", [](Context& c, const auto&) {
                                 c.out << "digest " << c.world.digest() << "\n";
                             }});
    addVerb("print",
            {1, 1, "print \"TEXT\"", [](Context& c, const auto& a) { c.out << a[0] << "\n"; }});
    // Compares text exactly, letter case included, so the expected value should be copied as
    // "print digest" writes it, without the leading word.
    addVerb("expect digest", {1, 1, "expect digest HEX", [](Context& c, const auto& a) {
                                  const std::string got = c.world.digest();
                                  if (got != a[0])
                                      throw CheckFailed("digest " + got + ", expected " + a[0]);
                              }});
}

}  // namespace engine
