#include "ScenarioVerbs.h"

#include "engine/scenario/Scenario.h"

void addGameVerbs(engine::ScenarioRunner& runner) {
    (void)runner;
}
