#pragma once
// Writes animation clips in a few readable lines of content code:
//
//   ClipPtr punch = ClipBuilder("punch1", 0.5f)
//       .key("UpperArm.R", 0.0f, euler(0, 0, 80))
//       .key("UpperArm.R", 0.2f, euler(-90, 0, 10), Ease::Smooth)
//       .offset("Hips", 0.2f, {0, -0.05f, 0})
//       .event(0.2f, PlayerCombat::Op::Check4Hit)
//       .event(0.45f, PlayerCombat::Op::Ready)
//       .build();
//
// Keys may be given in any order. build() checks what was written: a length that is not a
// positive number, a time outside the clip or an event without a name is reported in the log
// and replaced by the nearest sound value (or dropped when nothing sound is left).
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/animation/AnimationClip.h"

namespace engine {

// A rotation from Euler angles in degrees, in the same yaw (y), pitch (x), roll (z) order
// as Transform::setLocalEulerAngles.
glm::quat euler(float xDegrees, float yDegrees, float zDegrees);

class ClipBuilder {
  public:
    ClipBuilder(std::string name, float lengthSeconds);

    ClipBuilder& loop(bool on = true);
    ClipBuilder& key(std::string_view joint, float time, const glm::quat& rotation,
                     Ease ease = Ease::Linear);
    // Several joints keyed at one time: .keys(0.2f, {{"UpperArm.R", euler(-90, 0, 10)},
    //                                             {"LowerArm.R", euler(0, 0, 5)}})
    ClipBuilder& keys(float time,
                      std::initializer_list<std::pair<std::string_view, glm::quat>> rotations,
                      Ease ease = Ease::Linear);
    ClipBuilder& offset(std::string_view joint, float time, const glm::vec3& offset,
                        Ease ease = Ease::Linear);
    ClipBuilder& pose(std::string_view joint, float time, const glm::quat& rotation,
                      const glm::vec3& offset, Ease ease = Ease::Linear);
    ClipBuilder& scale(std::string_view joint, float time, const glm::vec3& factor,
                       Ease ease = Ease::Linear);
    // The model's displacement from where the clip started, at `time`.
    ClipBuilder& rootMotion(float time, const glm::vec3& displacement, Ease ease = Ease::Linear);
    ClipBuilder& event(float time, Name operation, Arg argument = {});

    ClipPtr build() const;
    operator ClipPtr() const { return build(); }  // NOLINT: lets a builder stand where a clip goes

  private:
    JointTrack& track(std::string_view joint);

    AnimationClip clip_;
};

}  // namespace engine
