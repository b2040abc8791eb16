#pragma once
// The game's own scenario verbs on top of the engine's (input, buttons, sounds, units).
namespace engine {
class ScenarioRunner;
}

void addGameVerbs(engine::ScenarioRunner& runner);
