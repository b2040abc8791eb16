#pragma once
// One animation of a procedural rig: keyed local poses of the model's joints, an optional
// root-motion curve and events that call the model's operations by name at chosen times.
// Clips are read-only once built (see ClipBuilder) and shared by every animator that plays them.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/script/Arg.h"
#include "engine/script/Name.h"

namespace engine {

// How the segment that arrives at a key is shaped.
enum class Ease { Linear, Smooth };

float applyEase(Ease ease, float t);

struct RotationKey {
    float time = 0.0f;
    glm::quat value{1.0f, 0.0f, 0.0f, 0.0f};
    Ease ease = Ease::Linear;
};

struct Vec3Key {
    float time = 0.0f;
    glm::vec3 value{0.0f};
    Ease ease = Ease::Linear;
};

// The keys of one joint. Rotations are the joint's local rotation; offsets are added to the
// joint's rest position (where the rig placed it), so clips never need the rig's bone lengths;
// scales multiply the joint's rest scale (a pulsing hint, a squashed landing).
struct JointTrack {
    // Below the model: "Hips/Spine/Head", or a bare joint name found anywhere under the
    // model; "" is the model object itself.
    std::string path;
    std::vector<RotationKey> rotations;  // by time
    std::vector<Vec3Key> offsets;        // by time
    std::vector<Vec3Key> scales;         // by time
};

struct AnimationEvent {
    float time = 0.0f;
    Name operation;
    Arg argument;
};

// Keys must be sorted by time; both functions hold the first and last key outside their range.
glm::quat sampleRotation(const std::vector<RotationKey>& keys, float time);
glm::vec3 sampleVec3(const std::vector<Vec3Key>& keys, float time);

class AnimationClip {
  public:
    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }
    const std::vector<JointTrack>& tracks() const { return tracks_; }
    const std::vector<AnimationEvent>& events() const { return events_; }  // by time

    // The root-motion curve gives the model's displacement from where the clip started.
    bool hasRootMotion() const { return !rootMotion_.empty(); }
    const std::vector<Vec3Key>& rootMotion() const { return rootMotion_; }
    glm::vec3 rootMotionAt(float time) const { return sampleVec3(rootMotion_, time); }
    // Displacement over one whole pass of the clip.
    glm::vec3 rootMotionPerPass() const { return rootMotionAt(length_) - rootMotionAt(0.0f); }

  private:
    friend class ClipBuilder;
    AnimationClip() = default;

    std::string name_;
    float length_ = 1.0f;
    bool loop_ = false;
    std::vector<JointTrack> tracks_;
    std::vector<Vec3Key> rootMotion_;
    std::vector<AnimationEvent> events_;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace engine
