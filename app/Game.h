#pragma once
// Sets a world up the way the game runs: its stored settings, data and scenes.
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldFwd.h"

class EnemyFightReferee;
class GameAutoplay;
class LevelAutoplay;

// What startAutoplayIfAsked put in charge, so a run asks it every frame without a search
// through every object.
struct AutoplayRun {
    engine::Ref<GameAutoplay> game;
    engine::Ref<LevelAutoplay> level;
    engine::Ref<EnemyFightReferee> referee;  // the fight of --enemies
};

// In-memory settings for scripted runs unless a data folder was given, so a scenario
// starts from a fresh install every time.
// False, with the reason on stderr, when the game's data is refused: it does not start then.
bool setUpWorld(engine::World& world, const CommandLine& options);
// The scene a run opens: --scene, else the level scene for --level, else the default; a
// --level number is put into the selection record first.
std::string startSceneName(engine::World& world, const CommandLine& options);
// "no scene named X; the scenes are: a, b, c"
std::string unknownSceneMessage(engine::World& world, const std::string& scene);
// With --autoplay, puts the built-in player in charge of the fighter of the loaded scene.
AutoplayRun startAutoplayIfAsked(engine::World& world, const CommandLine& options);
// Whether an autoplay run has nothing left to do (its goals are done and any fight decided).
bool autoplayDone(engine::World& world, const CommandLine& options, const AutoplayRun& run);
// The account of an autoplay run: what it landed and broke, who won and in how long.
void printRunSummary(engine::World& world, const CommandLine& options);
