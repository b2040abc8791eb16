#pragma once
// Messages the fighter and the enemies send up to the level's objects (the camera, the HUD,
// the screen manager, the game manager, the game starter). The receivers sit above both in
// the folder graph, so the names are declared here, below both sides, and the receivers bind
// them through this list.
#include "engine/script/Name.h"

struct LevelMessages {
    KE_NAME(Shake);                 // the camera: a shake of that intensity
    KE_NAME(DoShake);               // the camera: a shake of that length
    KE_NAME(StartSlowMotionDelay);  // the camera: slow motion for that long
    KE_NAME(ShowMenu);              // the screen manager: shows the named screen
    KE_NAME(DisableAllScreens);     // the screen manager
    KE_NAME(FadeOverlayOut);        // the screen manager: darkens over that many seconds
    KE_NAME(game_lost_called);      // the game manager: the fighter lost
    KE_NAME(PlayBellSound);         // the game starter: the bell of a knock-out
    KE_NAME(Make_Ui_Buttons_True);  // the HUD: the fight controls come back
    KE_NAME(Remove_Ui_Buttons);     // the HUD: the fight controls go while the fighter is held
};
