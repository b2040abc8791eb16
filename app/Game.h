#pragma once
// Sets a world up the way the game runs: its stored settings, data and scenes.
#include <memory>
#include <optional>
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
// Opens the run's first scene (--scene, else the level scene for --level with its number put
// into the selection record, else the default) and, with --autoplay or --enemies, puts the
// built-in player in charge. Nothing, with the reason on stderr, when there is no such scene.
std::optional<AutoplayRun> openStartScene(engine::World& world, const CommandLine& options);
// Whether an autoplay run has nothing left to do (its goals are done and any fight decided).
bool autoplayDone(engine::World& world, const CommandLine& options, const AutoplayRun& run);
// The account of an autoplay run: what it landed and broke, who won and in how long.
void printRunSummary(engine::World& world, const CommandLine& options);
