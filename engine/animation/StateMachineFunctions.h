#pragma once
// Sends "Ready" to the animator's object when its state is left, so a reaction or an attack
// that has no end event of its own still tells the fighter it is over.
#include "engine/animation/StateBehaviour.h"
#include "engine/script/Name.h"

namespace engine {

class StateMachineFunctions : public StateBehaviour {
  public:
    // Sent to the animator's object as the state is left, when asked to.
    struct Sends {
        KE_NAME(Ready);
    };
    explicit StateMachineFunctions(bool notifyOnFinish = false)
        : NotifyAnimatorOnFinish(notifyOnFinish) {}

    bool NotifyAnimatorOnFinish;

    void onStateExit(Animator& animator, const AnimatorState& state) override;
};

}  // namespace engine
