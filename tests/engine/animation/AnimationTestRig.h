#pragma once
// A small fighter model for the animation tests: a model object with a few joints, an
// Animator and a component that records the operations the clips' events call.
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace animtest {

struct Call {
    std::string name;
    std::string argument;
    std::uint64_t frame;
};

// Stands in for the fighter's UnitAnimator: it hears what the events call.
class EventRecorder : public engine::Component {
    KE_COMPONENT(EventRecorder, engine::Component)
  public:
    std::vector<Call> calls;
    std::function<void(const std::string&)> onCall;

    void Check4Hit() { record("Check4Hit", {}); }
    void Ready() { record("Ready", {}); }
    void Step() { record("Step", {}); }
    void Start_Work() { record("Start_Work", {}); }
    void PlaySFX(std::string sound) { record("PlaySFX", sound); }

    int count(const std::string& name) const {
        int n = 0;
        for (const Call& c : calls)
            n += c.name == name ? 1 : 0;
        return n;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const Call& c : calls)
            out.push_back(c.name);
        return out;
    }

    static void bindOperations(engine::Operations<EventRecorder>& ops) {
        ops.bind<&EventRecorder::Check4Hit>(engine::Name("Check4Hit"))
            .bind<&EventRecorder::Ready>(engine::Name("Ready"))
            .bind<&EventRecorder::Step>(engine::Name("Step"))
            .bind<&EventRecorder::Start_Work>(engine::Name("Start_Work"))
            .bind<&EventRecorder::PlaySFX>(engine::Name("PlaySFX"));
    }

  private:
    void record(const std::string& name, const std::string& argument) {
        calls.push_back(Call{name, argument, world().time().frameCount});
        if (onCall) onCall(name);
    }
};

// Model
//   Hips (0, 1, 0)
//     Spine (0, 0.3, 0)
//       Head (0, 0.4, 0)
//       UpperArm.R (-0.2, 0.3, 0)
struct Rig {
    engine::World world;
    engine::SceneObject* model = nullptr;
    engine::SceneObject* hips = nullptr;
    engine::SceneObject* arm = nullptr;
    engine::Animator* animator = nullptr;
    EventRecorder* recorder = nullptr;

    Rig() {
        engine::Log::setEcho(false);
        engine::Log::clear();
        model = world.createObject("Model");
        hips = world.createObject("Hips", model);
        hips->transform().setLocalPosition({0.0f, 1.0f, 0.0f});
        auto* spine = world.createObject("Spine", hips);
        spine->transform().setLocalPosition({0.0f, 0.3f, 0.0f});
        world.createObject("Head", spine)->transform().setLocalPosition({0.0f, 0.4f, 0.0f});
        arm = world.createObject("UpperArm.R", spine);
        arm->transform().setLocalPosition({-0.2f, 0.3f, 0.0f});
        recorder = model->addComponent<EventRecorder>();
        animator = model->addComponent<engine::Animator>();
    }

    void frames(int count, float seconds = 1.0f / 60.0f) { world.runFrames(count, seconds); }
};

// Yaw of a rotation in degrees (the rig's test clips turn joints about y only).
inline float yawDegrees(const glm::quat& q) {
    return glm::degrees(2.0f * std::atan2(q.y, q.w));
}

}  // namespace animtest
