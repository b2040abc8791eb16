#pragma once
// Fades one full-screen image in or out over game time. A fade that starts while another
// runs does not stop it: both write the alpha each frame until each ends.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

class UIFader : public engine::Component {
    KE_COMPONENT(UIFader, engine::Component)

  public:
    enum class FADE { FadeIn = 0, FadeOut = 1 };
    static constexpr const char* kFadeRoutine = "FadeCoroutine";

    engine::Ref<engine::Image> img;  // the overlay whose alpha is faded

    // FadeIn clears the overlay (opaque to clear, then switched off); FadeOut darkens it
    // (clear to opaque, left on). Waits `startDelay` game seconds first.
    void Fade(FADE direction, float duration, float startDelay);

  private:
    engine::Routine FadeCoroutine(float fromAlpha, float toAlpha, float duration, float startDelay,
                                  bool switchOffAtEnd);
};
