#pragma once
// Scenario verbs about levels: open one by number, tap its start panel, and read the level
// controller's class-wide flags. The wave system's counters read as fields of the object
// tagged "wavesystem" ("expect field tag:wavesystem totalEnemies_Left_InLevel 3").
namespace engine {
class ScenarioRunner;
}

void addLevelVerbs(engine::ScenarioRunner& runner);
