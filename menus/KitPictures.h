#pragma once
// The pictures the menu, the shop and the level's HUD all show, drawn once in code and
// registered by name: the coin and the padlock, so a coin is the same coin wherever it shows.
namespace engine {
class World;
}

namespace KitPictures {

inline constexpr const char* kCoin = "coin";
inline constexpr const char* kLock = "padlock";

// Draws and registers them; a second call in the same world does nothing.
void registerAll(engine::World& world);

}  // namespace KitPictures
