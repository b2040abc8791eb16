#pragma once
// The black of the intro's fade overlay, drawn from the overlay's own clip: the image darkens
// over the clip's first part, stays black while the level is built behind it, and clears
// again by the clip's end. The clip's events do the work; this only paints the curtain.
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

class FaderCurtain : public engine::Component {
    KE_COMPONENT(FaderCurtain, engine::Component)

  public:
    // Parts of the clip, as fractions of its length.
    float blackFrom = 0.3f;
    float clearFrom = 0.55f;

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Image> image;

    void onEnable() override;
    void lateUpdate() override;

    // The curtain's darkness at a point of the clip (0 clear, 1 black).
    float darknessAt(float normalizedTime) const;
};
