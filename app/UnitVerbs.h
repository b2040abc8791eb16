#pragma once
// Scenario verbs about fighting units: where they stand, what they are doing, their hit
// points and their facing.
namespace engine {
class ScenarioRunner;
}

void addUnitVerbs(engine::ScenarioRunner& runner);
