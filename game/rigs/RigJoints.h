#pragma once
// Joint names of the procedural humanoid. Clips address joints by these paths' last names;
// the animator finds them anywhere under the model.
namespace rig {
inline constexpr const char* kHips = "Hips";
inline constexpr const char* kSpine = "Spine";
inline constexpr const char* kChest = "Chest";
inline constexpr const char* kNeck = "Neck";
inline constexpr const char* kHead = "Head";
inline constexpr const char* kUpperArmL = "UpperArm.L";
inline constexpr const char* kLowerArmL = "LowerArm.L";
inline constexpr const char* kHandL = "Hand.L";
inline constexpr const char* kUpperArmR = "UpperArm.R";
inline constexpr const char* kLowerArmR = "LowerArm.R";
inline constexpr const char* kHandR = "Hand.R";
inline constexpr const char* kUpperLegL = "UpperLeg.L";
inline constexpr const char* kLowerLegL = "LowerLeg.L";
inline constexpr const char* kFootL = "Foot.L";
inline constexpr const char* kUpperLegR = "UpperLeg.R";
inline constexpr const char* kLowerLegR = "LowerLeg.R";
inline constexpr const char* kFootR = "Foot.R";
}  // namespace rig
