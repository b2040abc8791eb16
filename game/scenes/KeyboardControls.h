#pragma once
// Desktop keys press the same actions as the on-screen buttons, in the training yard and in
// the levels alike.
#include <vector>

#include "combat/InputManager.h"

std::vector<InputControl> desktopKeyboardControls();
