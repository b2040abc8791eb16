#pragma once
// The fighter's animator parameters: the fight code sets them and the fighters' animator
// controllers are built with them, so both sides spell each name through this one place.
namespace PlayerAnim {
// Switches.
inline constexpr const char* Defend = "Defend";
inline constexpr const char* Run = "Run";
inline constexpr const char* Death = "Death";
inline constexpr const char* JumpInProgress = "JumpInProgress";
inline constexpr const char* JumpKickActive = "JumpKickActive";
inline constexpr const char* Falling = "Falling";
inline constexpr const char* isGrounded = "isGrounded";
// The walk and run blend.
inline constexpr const char* MovementSpeed = "MovementSpeed";
// Reactions fired once.
inline constexpr const char* Pickup = "Pickup";
inline constexpr const char* Hit1 = "Hit1";
inline constexpr const char* Hit2 = "Hit2";
inline constexpr const char* KnockDown_Up = "KnockDown_Up";
inline constexpr const char* KnockDown_Down = "KnockDown_Down";
inline constexpr const char* KnockDown_End = "KnockDown_End";
inline constexpr const char* StandUp = "StandUp";
inline constexpr const char* idle_vorn = "idle_vorn";
inline constexpr const char* JumpUp = "JumpUp";
}  // namespace PlayerAnim
