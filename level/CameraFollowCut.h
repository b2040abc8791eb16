#pragma once
// The follow camera of in-level cuts (the magic kick's close-ups).
#include "level/SmoothFollowCamera.h"

class CameraFollowCut : public SmoothFollowCamera {
    KE_COMPONENT(CameraFollowCut, SmoothFollowCamera)
};
