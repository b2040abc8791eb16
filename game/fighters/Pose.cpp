/*
 * Turns body poses into animation clips. A fight style selects a stance, other poses are made by
 * copying one and replacing some joints, and writePoses spreads a list of such poses over a length
 * in seconds. Joint angles are indexed by the Joint enum throughout, and jointName links that
 * index to the rig's names.
 */
#include "game/fighters/Pose.h"

#include "game/rigs/RigJoints.h"

const char* jointName(Joint j) {
    // The order must follow the Joint enum, because the enum value is the index. A joint added
    // there needs its name at the same place here and a higher kJointCount.
    static constexpr const char* names[kJointCount] = {
        rig::kHips,      rig::kSpine,     rig::kChest,     rig::kNeck,      rig::kHead,
        rig::kUpperArmL, rig::kLowerArmL, rig::kHandL,     rig::kUpperArmR, rig::kLowerArmR,
        rig::kHandR,     rig::kUpperLegL, rig::kLowerLegL, rig::kFootL,     rig::kUpperLegR,
        rig::kLowerLegR, rig::kFootR};
    return names[static_cast<int>(j)];
}

// fightStyleFromName cannot tell a misspelt word from "kickboxer", so this is the check for valid
// names. Both compare case-sensitively.
bool isFightStyleName(const std::string& style) {
    return style == "kickboxer" || style == "boxer" || style == "brawler";
}

FightStyle fightStyleFromName(const std::string& style) {
    if (style == "boxer") return FightStyle::Boxer;
    if (style == "brawler") return FightStyle::Brawler;
    return FightStyle::Kickboxer;
}

Pose stancePose(FightStyle style) {
    // Orthodox: left side forward, fists up, knees soft.
    float turn = -20.0f, guard = 0.0f, crouch = -0.03f, lean = 6.0f;
    if (style == FightStyle::Boxer) {
        turn = -28.0f;
        guard = -12.0f;  // higher fists, tighter elbows
        crouch = -0.06f;
        lean = 10.0f;
    } else if (style == FightStyle::Brawler) {
        turn = -12.0f;
        guard = 14.0f;  // lower, wider hands
        crouch = -0.02f;
        lean = 3.0f;
    }
    Pose p;
    p.hipsOffset = {0.0f, crouch, 0.0f};
    p[Joint::Hips] = {0, turn, 0};
    p[Joint::Spine] = {lean * 0.5f, 0, 0};
    p[Joint::Chest] = {lean * 0.5f, -8, 0};
    p[Joint::Neck] = {-lean * 0.5f, 0, 0};
    // The head undoes the turn of hips and chest so the face stays on the opponent: for the
    // kickboxer -20 - 8 + 28 = 0. Neck and head likewise take back the lean of spine and chest.
    p[Joint::Head] = {-lean * 0.5f, -turn + 8.0f, 0};
    p[Joint::UpperArmL] = {-50.0f - guard * 0.5f, 25, 12};
    // A negative guard folds the elbow further: -105 - 12 = -117 for the boxer, against -91 for
    // the brawler.
    p[Joint::LowerArmL] = {-105.0f + guard, 0, 0};
    p[Joint::UpperArmR] = {-35.0f - guard * 0.5f, 20, -14};
    p[Joint::LowerArmR] = {-125.0f + guard, 0, 0};
    // Knees bend as far as the crouch drops the hips: the front shin stays upright, the rear
    // heel lifts.
    const float bend = 22.0f - (crouch + 0.03f) * 300.0f;
    // The bend is 22 for the kickboxer, 31 for the boxer and 19 for the brawler. In front, -22 +
    // 24 - 2 = 0 keeps the foot flat; behind, 6 + 18 - 14 = 10 tips it.
    p[Joint::UpperLegL] = {-bend, 0, 4};
    p[Joint::LowerLegL] = {bend + 2.0f, 0, 0};
    p[Joint::FootL] = {-2, 0, 0};
    p[Joint::UpperLegR] = {6, 0, -4};
    p[Joint::LowerLegR] = {bend - 4.0f, 0, 0};
    p[Joint::FootR] = {-14, 0, 0};
    return p;
}

Pose posed(Pose base, std::initializer_list<std::pair<Joint, glm::vec3>> changes) {
    // Angles replace the old ones rather than adding to them; if a joint is listed twice, the last
    // entry wins.
    for (const auto& [joint, angles] : changes)
        base[joint] = angles;
    return base;
}

Pose lowered(Pose p, float dy, float dz) {
    // Added to the existing offset, so the stance's crouch is kept: -0.03 lowered by -0.1 gives
    // -0.13.
    p.hipsOffset += glm::vec3(0.0f, dy, dz);
    return p;
}

void writePoses(engine::ClipBuilder& clip, float lengthSeconds, const std::vector<PoseKey>& keys) {
    for (const PoseKey& k : keys) {
        const float t = k.at * lengthSeconds;
        // Every joint is keyed at every moment, even when unchanged, so no joint drifts between
        // distant keys. A key at 0.2 in a 0.5 second clip falls at 0.1 seconds.
        for (int j = 0; j < kJointCount; ++j) {
            const glm::vec3& a = k.pose.angles[j];
            clip.key(jointName(static_cast<Joint>(j)), t, engine::euler(a.x, a.y, a.z), k.ease);
        }
        clip.offset(rig::kHips, t, k.pose.hipsOffset, k.ease);
    }
}

engine::ClipPtr clipOfPoses(const std::string& name, float length, const std::vector<PoseKey>& keys,
                            bool loop) {
    engine::ClipBuilder clip(name, length);
    writePoses(clip, length, keys);
    if (loop) clip.loop();
    return clip.build();
}

Pose lyingPose(FightStyle style) {
    // Only hands and feet survive from the stance, and those are equal in all styles, so every
    // fighter lies alike.
    Pose p = stancePose(style);
    p.hipsOffset = {0.0f, -0.78f, -0.35f};
    p[Joint::Hips] = {-88, 0, 0};
    p[Joint::Spine] = {0, 0, 0};
    p[Joint::Chest] = {0, 0, 0};
    p[Joint::Neck] = {0, 0, 0};
    p[Joint::Head] = {10, 20, 0};
    p[Joint::UpperArmL] = {-20, 0, 70};
    p[Joint::LowerArmL] = {-30, 0, 0};
    p[Joint::UpperArmR] = {-30, 0, -60};
    p[Joint::LowerArmR] = {-40, 0, 0};
    p[Joint::UpperLegL] = {-8, 0, 10};
    p[Joint::LowerLegL] = {20, 0, 0};
    p[Joint::UpperLegR] = {-30, 0, -8};
    p[Joint::LowerLegR] = {50, 0, 0};
    return p;
}
