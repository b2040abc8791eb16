#pragma once
// The blinking walk-on hint between waves: a hand that points the way on. The blink itself
// is the animator's clip on the object; this keeps the blink timer and plays its sound.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

class HandPointer : public engine::Component {
    KE_COMPONENT(HandPointer, engine::Component)

  public:
    // Operations reached by name (messages, delayed calls, clip events, buttons).
    struct Op {
        KE_NAME(ActivateHandPointer);
        KE_NAME(DeActivateHandPointer);
    };
    static void bindOperations(engine::Operations<HandPointer>& ops);

    engine::Ref<engine::Image> sprite;  // switched off when the hint is created
    float speed = 0.8f;                 // blink timer run-down per second
    float delayBeforeStart = 1.0f;      // seconds after activation before the first blink
    std::string sfx;                    // sound at each blink; "" is silent
    bool HandActive = false;

    void awake() override;
    void update() override;

    void ActivateHandPointer();
    void DeActivateHandPointer();

    float blinkTimer() const { return t; }
    double blinkingFrom() const { return startTime; }

  private:
    void switchAnimatorAndChildren(bool on);

    float t = 0.0f;          // 1 after a blink, runs down to 0
    double startTime = 0.0;  // game time from which blinking may begin
};
