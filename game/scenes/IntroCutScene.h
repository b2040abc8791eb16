#pragma once
// The first level's intro: a back alley at night that opens onto the street. The chosen
// fighter hops off a doorstep, sprints up the alley, leaps onto the left wall and runs along
// it, kicks across to the right wall, and jumps from there out of the alley mouth into the
// street. It lands there (cutscenetemp: the landing clip, and the fade at touch-down), and the
// fight starts behind the fade to black.
//
// The set is the runner's road: the floor and doorstep tagged "ground", the street beyond the
// last leap "lastground"; the left wall in two lengths, "SideLeftJump" where the runner lands
// on it and "SideRightJump" where it pushes off; the right wall "LastWall" where the wall run
// ends; trigger volumes "ColForce" (a shove from the doorway), "SecondJumpPoint" (the leap at
// the wall), "NextJump" (the kick across) and "JumpToGamePlay" (the jump into the street);
// the way points "FirstSidewall", "SecondSideWall" and "End". Its own camera chases the
// runner. The fade overlay's clip calls `DOStarterThings` at full black and `OFFADER` at its
// end.
#include "engine/core/WorldFwd.h"
#include "game/fighters/FighterData.h"

class CutSceneController;
class FaderController;

struct IntroCutScene {
    engine::SceneObject* root = nullptr;   // the cut-scene set; game_starter's `CutScene`
    engine::SceneObject* fader = nullptr;  // the fade overlay, off until the runner's last leap
    CutSceneController* runner = nullptr;
    FaderController* fadeOverlay = nullptr;
};

inline constexpr const char* kIntroSetName = "CutScene";
inline constexpr const char* kIntroFaderName = "CutSceneFader";
inline constexpr const char* kIntroFaderState = "FadeThrough";

// Builds the set (active) and the overlay (off) under `canvas`; the runner is `fighter`.
// The caller points the overlay's FaderController at the level's parts.
IntroCutScene buildIntroCutScene(engine::World& world, const FighterData& fighter,
                                 engine::SceneObject* canvas);
