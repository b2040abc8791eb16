#pragma once
// The main camera's move for the power strike, played by the camera's own animator when the
// strike switches it on: the camera whips back and low with a tilt as the fighter dashes, so
// the whole run stays in the picture, lunges in as the kick lands and settles back. The clip
// ends by switching the animator off again (CamSlowMotionDelay::End_Anim), with the camera
// back where the follow rig holds it.
#include "engine/animation/AnimatorController.h"

inline constexpr const char* kPowerStrikeCameraState = "PowerStrikeCamera";
inline constexpr float kPowerStrikeCameraSeconds = 1.0f;

engine::ControllerPtr buildPowerStrikeCameraController();
