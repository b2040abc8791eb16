/*
 * Tells the animator's object that a state is over, but only when NotifyAnimatorOnFinish is set.
 */
#include "engine/animation/StateMachineFunctions.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"

namespace engine {

void StateMachineFunctions::onStateExit(Animator& animator, const AnimatorState&) {
    if (NotifyAnimatorOnFinish) animator.object().sendMessage(Sends::Ready);
}

}  // namespace engine
