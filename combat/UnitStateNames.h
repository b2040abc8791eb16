#pragma once
// The unit states by their names, for scenarios, logs and debugging.
#include <optional>
#include <string_view>

#include "arena/UnitStates.h"

std::string_view unitStateName(UNITSTATE state);
std::optional<UNITSTATE> unitStateFromName(std::string_view name);
