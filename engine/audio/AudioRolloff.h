#pragma once
// How a 3D sound fades with distance and where it sits between the speakers.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

enum class AudioRolloffMode {
    Logarithmic,  // inverse distance from minDistance, held from maxDistance on
    Linear,       // full up to minDistance, silent from maxDistance
};

// Gain 0..1 for a sound `distance` away; bad distances are made sane first.
float distanceAttenuation(AudioRolloffMode mode, float distance, float minDistance,
                          float maxDistance);

// -1 (left) .. +1 (right) for a sound at `source` heard by a listener at `listener` facing
// along `listenerRotation` * +z with its right along `listenerRotation` * +x.
float stereoPan(const glm::vec3& source, const glm::vec3& listener,
                const glm::quat& listenerRotation);

}  // namespace engine
