#pragma once
// The follow camera of the intro cut-scene.
#include "level/SmoothFollowCamera.h"

class CameraFollowCutscene : public SmoothFollowCamera {
    KE_COMPONENT(CameraFollowCutscene, SmoothFollowCamera)
};
