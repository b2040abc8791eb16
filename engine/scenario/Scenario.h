#pragma once
// Scripted whole-game runs: a small text file of verbs (load a scene, run frames, press
// inputs, check stored keys, log lines, objects and fields). The same files serve tests,
// replays and benchmarks; docs/scenarios.md describes the format.
#include <cstddef>
#include <functional>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class World;

struct ScenarioLine {
    int number = 0;
    std::string text;  // the line as written
    std::string verb;
    std::vector<std::string> args;  // quotes removed
};

// A check that did not hold; the runner reports it with the line and exits 1.
struct CheckFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// A line that cannot be run as written; the runner exits 2.
struct MalformedLine : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The fastest time scale a scripted run may set: fast enough to skip a wait, slow enough that
// every frame's step stays a sane number.
inline constexpr float kFastestTimeScale = 100.0f;

class ScenarioRunner {
  public:
    // A scenario is a short text; a file beyond this is refused before it is read whole.
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;
    // The longest wait one line may ask for (a day of game or real time).
    static constexpr float kLongestWait = 86400.0f;

    struct Context {
        World& world;
        std::ostream& out;
        const ScenarioLine& line;
    };
    using Run = std::function<void(Context&, const std::vector<std::string>& args)>;
    // Optional: checks the arguments before anything runs (throw MalformedLine).
    using Validate = std::function<void(const std::vector<std::string>& args)>;

    struct Verb {
        int minArgs = 0;
        int maxArgs = 0;
        std::string usage;
        Run run{};
        Validate validate{};
    };

    explicit ScenarioRunner(World& world);
    ~ScenarioRunner();  // stops watching the world's messages
    ScenarioRunner(const ScenarioRunner&) = delete;
    ScenarioRunner& operator=(const ScenarioRunner&) = delete;

    // A verb may have sub-verbs ("expect int", "expect log"): register "expect int".
    void addVerb(const std::string& name, Verb verb);
    bool hasVerb(const std::string& name) const { return verbs_.count(name) > 0; }

    // 0: every check held; 1: a check failed; 2: the file is malformed or unreadable.
    int runFile(const std::string& path, std::ostream& out);
    int runText(const std::string& text, const std::string& source, std::ostream& out);
    // Reads and checks every line as runText does, running none: 0 or 2.
    int checkText(const std::string& text, const std::string& source, std::ostream& out) const;

    // Splits a line into words; "double quoted" words may hold spaces and \" escapes.
    static std::vector<std::string> split(const std::string& line);

    // Frames run by "seconds" and friends.
    float frameSeconds = 1.0f / 60.0f;

    // The lines after this one run in `world` (a relaunched game); the old world may go.
    void switchTo(World& world) { world_ = &world; }

  private:
    const Verb* resolve(ScenarioLine& line) const;
    // Every line read and checked; false (with the line reported) at the first malformed one.
    bool readLines(const std::string& text, const std::string& source, std::ostream& out,
                   std::vector<ScenarioLine>& lines) const;
    void addCoreVerbs();

    World* world_;
    std::map<std::string, Verb> verbs_;
};

class SceneObject;
class Arg;
// An object named in a line: its name, or "tag:TAG" for the first active object so tagged;
// "NAME#2" (or "tag:TAG#2") is the second active one, in scene order.
SceneObject* findScenarioTarget(World& world, const std::string& who);

// An operation's or field's argument as written: int:3, float:0.5, bool:true, string:x, or a
// bare number, true/false or word.
Arg parseArg(const std::string& word);

// The verbs on objects' fields, the time scale and delivered messages (ObjectVerbs.cpp).
void addObjectVerbs(ScenarioRunner& runner);

// Number parsing shared by verbs: throws MalformedLine naming the bad word.
int parseInt(const std::string& word);
float parseFloat(const std::string& word);

}  // namespace engine
