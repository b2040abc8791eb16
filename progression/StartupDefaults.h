#pragma once
// The defaults every launch writes before the menu opens: each listed key, in order, only when
// the store does not hold it yet, so an upgrade or a second launch never loses player values.
#include <string>
#include <vector>

#include "engine/storage/SettingsStore.h"

struct StartupFlags {
    int default_coins = 10;  // coins of a fresh install
    bool can_show_direct_rate_us = false;
};

// Returns the keys it wrote, in the order it wrote them.
std::vector<std::string> writeStartupDefaults(engine::SettingsStore& store,
                                              const StartupFlags& flags);
