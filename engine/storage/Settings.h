#pragma once
// The world's settings store as a frame-loop service: the writes of one frame are committed
// together at that frame's end (and when the world goes away), so a killed process loses at
// most the frame it was in.
#include <memory>

#include "engine/core/Subsystem.h"
#include "engine/storage/SettingsStore.h"

namespace engine {

class World;

class Settings : public Subsystem {
  public:
    explicit Settings(World& world);
    ~Settings() override;

    SettingsStore& store() { return *store_; }
    // Swaps in another store (the program installs the file store at start); the old one
    // commits what it holds first and is handed back (a relaunch carries it to a new world).
    std::unique_ptr<SettingsStore> install(std::unique_ptr<SettingsStore> store);

    void frameEnd() override;
    void digest(Digest& d) const override;

  private:
    std::unique_ptr<SettingsStore> store_;
};

// The store game code reads and writes keys through. In memory unless the program installed
// a file store.
SettingsStore& settings(World& world);

}  // namespace engine
