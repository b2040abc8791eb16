#pragma once
// The store inside a level: the menu's store card with its packs and tabs, and its own
// not-enough-coins notice above it, on a canvas over the HUD. The HUD's store button opens
// it; while it is open the fight stands still, and each purchase shows at once on the HUD's
// item counters.
namespace engine {
class SceneObject;
class World;
}  // namespace engine

inline constexpr const char* kLevelStoreCanvasName = "LevelStore";
inline constexpr const char* kLevelStorePanelName = "LevelStorePanel";
inline constexpr const char* kLevelStoreNoticeName = "LevelStoreNotice";

// Builds the canvas with the store and its notice, both off; returns the store panel.
engine::SceneObject* buildLevelStore(engine::World& world);
