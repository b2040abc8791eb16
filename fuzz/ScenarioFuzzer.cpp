// Any bytes as a scenario file: every line read, split and checked against the verbs, none run.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scenario/Scenario.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::World world;
    static engine::ScenarioRunner runner(world);
    std::ostringstream out;
    runner.checkText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.scn", out);
    try {
        // One line as the reader would split it; an unclosed quote is its one refusal.
        engine::ScenarioRunner::split(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const engine::MalformedLine&) {
    }
    return 0;
}
