#pragma once
// A whole-body pose of the procedural humanoid: a rotation per joint (Euler degrees, x pitch,
// y yaw, z roll, in the rig's local frames) and the hips' drop or lift. The model faces +z with
// its left side at +x; pitching a limb by -90 points it forward, a knee bends with +x.
#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/animation/ClipBuilder.h"

enum class Joint {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    UpperArmL,
    LowerArmL,
    HandL,
    UpperArmR,
    LowerArmR,
    HandR,
    UpperLegL,
    LowerLegL,
    FootL,
    UpperLegR,
    LowerLegR,
    FootR,
};
inline constexpr int kJointCount = 17;

const char* jointName(Joint j);

struct Pose {
    std::array<glm::vec3, kJointCount> angles{};  // degrees
    glm::vec3 hipsOffset{0.0f};

    glm::vec3& operator[](Joint j) { return angles[static_cast<int>(j)]; }
    const glm::vec3& operator[](Joint j) const { return angles[static_cast<int>(j)]; }
};

// The guard a fighter stands in between moves; the styles differ in guard height, crouch and
// how far the lead side turns to the opponent.
enum class FightStyle { Kickboxer, Boxer, Brawler };

// Unknown words give the kickboxer's balanced stance.
FightStyle fightStyleFromName(const std::string& style);
bool isFightStyleName(const std::string& style);

Pose stancePose(FightStyle style);

// Poses at moments of a move, as fractions of its length, written into a clip of any length.
struct PoseKey {
    float at = 0.0f;  // 0 start, 1 end
    Pose pose;
    engine::Ease ease = engine::Ease::Smooth;
};

// A pose with some joints turned anew.
Pose posed(Pose base, std::initializer_list<std::pair<Joint, glm::vec3>> changes);
// A pose with the hips dropped (negative) or lifted and moved forward.
Pose lowered(Pose p, float dy, float dz = 0.0f);
inline PoseKey poseAt(float at, Pose pose, engine::Ease ease = engine::Ease::Smooth) {
    return PoseKey{at, std::move(pose), ease};
}

void writePoses(engine::ClipBuilder& clip, float lengthSeconds, const std::vector<PoseKey>& keys);
// A clip of that name and length made of the keys alone.
engine::ClipPtr clipOfPoses(const std::string& name, float length, const std::vector<PoseKey>& keys,
                            bool loop = false);

// Lying on the back, head away from the attacker, limbs loose: where a knock-down ends.
Pose lyingPose(FightStyle style);
