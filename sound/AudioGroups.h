#pragma once
// The mixer groups the game's sources play through: every effect in one, the music in another,
// so each can be turned down as a whole.
namespace AudioGroups {
inline constexpr const char* kEffects = "SFX";
inline constexpr const char* kMusic = "Music";
}  // namespace AudioGroups
