#pragma once
// Plays an animator controller on a fighter's model: holds the parameters, runs the state
// machine, poses the model's joints and fires the clips' events as named messages to the
// model's components. The AnimationSystem advances every active, enabled animator once a frame
// by the frame's game time, so a time scale of 0 freezes it and slow motion slows it.
//
// Events. Each event of the playing state fires exactly once per pass over its time: every
// event in (previous time, new time] fires, in time order, however long the frame; a looping
// clip fires each pass it completes, in order. An event at time 0 fires with the state's first
// update. Events belong to the current state only: a state that is being blended out is silent.
//
// Changing state from an event or a state behaviour. A play(), crossFade() or setController()
// asked for while the animator is firing events or calling behaviours is held until the
// events of the pass in progress have all fired (each at most once), then applied; a trigger
// set from an event is seen by the transitions right after that pass, in the same frame. At
// most kMaxStateChangesPerFrame changes happen in one frame, so two states that hand over to
// each other instantly cannot hang the game.
//
// Blending. A transition with a blend duration fades from the last pose shown into the new
// state, which plays (and fires its events) from its start. A transition may interrupt a
// blend in progress: the new blend starts from the pose on screen.
//
// Disabling the animator (or deactivating its object) stops it. Enabled again, it starts
// over from the default state with the controller's starting parameter values (a camera
// move or a blinking hint replays from its start), unless keepStateOnDisable is set, which
// resumes the same state at the same time with the same parameters.
//
// Poses. A key's rotation is the joint's local rotation; a key's offset is added to the
// joint's rest position (its local pose when the animator first bound it). Joints a clip
// does not key rest in that pose. Every joint the controller's clips touch is written each
// frame, so game code that turns a joint itself (a head looking at a target) does it in
// lateUpdate. A clip that keys the model itself (path "") sets its position as well, so
// such a clip carries no root motion. Root motion is the clip's displacement curve: with
// applyRootMotion on, each frame's change moves this object's local position (in its
// parent's space, not turned by its own rotation); with it off, the curve is ignored.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneObject;

class Animator : public Component {
    KE_COMPONENT(Animator, Component)
  public:
    static constexpr int kMaxStateChangesPerFrame = 8;
    static constexpr int kMaxLoopPassesPerFrame = 256;

    bool applyRootMotion = false;
    float speed = 1.0f;  // multiplies every state's speed; 0 holds the pose
    bool keepStateOnDisable = false;

    // Switching to another controller resets the parameters to its starting values and
    // enters its default state. Handing over the controller already in use changes nothing.
    void setController(ControllerPtr controller);
    const ControllerPtr& controller() const { return controller_; }

    // A trigger stays set until a transition that tests it fires (which clears it) or it is
    // reset. Parameters the controller does not declare are reported once and ignored.
    void setTrigger(Name name);
    void resetTrigger(Name name);
    bool getTrigger(Name name) const;
    void setBool(Name name, bool value);
    bool getBool(Name name) const;
    void setFloat(Name name, float value);
    float getFloat(Name name) const;
    void setInteger(Name name, int value);
    int getInteger(Name name) const;
    bool hasParameter(Name name) const;

    // Jump to a state at once, or blend into it over `seconds`; false for an unknown state.
    bool play(std::string_view state, float normalizedTime = 0.0f);
    bool crossFade(std::string_view state, float seconds, float normalizedTime = 0.0f);

    const AnimatorState* currentState() const;
    const std::string& currentStateName() const;
    bool isInState(std::string_view state) const;
    // Time in the current state over its clip's length; it keeps growing past 1 (a looping
    // state at 2.5 is half way through its third pass).
    float normalizedTime() const;
    bool isInTransition() const { return blendDuration_ > 0.0f; }

    // Finds the joints again (the rig under the model changed).
    void rebind() { bound_ = false; }

    // One frame of `gameSeconds` (the AnimationSystem calls this).
    void advance(float gameSeconds);

    void onEnable() override;
    void onDisable() override;

  private:
    struct ParameterValue {
        bool b = false;
        float f = 0.0f;
        int i = 0;
    };
    struct BoundJoint {
        Ref<SceneObject> object;
        glm::vec3 restPosition{0.0f};
        glm::vec3 restScale{1.0f};
        glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    struct JointPose {
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 position{0.0f};
        glm::vec3 scale{1.0f};
    };
    struct Request {
        enum class Kind { None, Play, Controller, Restart };
        Kind kind = Kind::None;
        ControllerPtr controller;  // the controller the request was made under, or the new one
        int state = -1;
        float normalizedTime = 0.0f;
        float blend = 0.0f;
    };

    ParameterValue* parameter(Name name, ParameterType type, const char* use);
    const ParameterValue* parameter(Name name, ParameterType type, const char* use) const;
    void warnOnce(Name name, const std::string& text) const;
    bool request(Name state, float normalizedTime, float blend, const char* use);

    void swapController(ControllerPtr controller);
    void restart();
    void enterState(int state, float normalizedTime, float blend);
    void apply(Request r);
    void settle();
    bool alive() const;

    void run(double seconds);
    int readyTransition() const;
    int firstExitCrossing(double from, double& to) const;
    bool conditionsHold(const AnimatorTransition& t) const;
    bool skipsAsSelf(const AnimatorTransition& t) const;
    void take(int transition);
    void pass(double from, double to);
    void advanceBlend(double seconds);

    void bind();
    int bindJoint(const std::string& path, const AnimationClip& clip);
    SceneObject* resolve(const std::string& path) const;
    void computePose(std::vector<JointPose>& out);
    void writePose();

    ControllerPtr controller_;
    std::vector<ParameterValue> parameters_;
    int state_ = -1;
    double time_ = 0.0;   // seconds of clip time since the state started
    bool fresh_ = false;  // the next pass includes time_ itself (events at the start)
    float blendDuration_ = 0.0f;
    float blendElapsed_ = 0.0f;
    bool poseDirty_ = true;
    bool bound_ = false;
    glm::vec3 rootDelta_{0.0f};

    std::vector<BoundJoint> joints_;        // kept across controllers so rest poses stay true
    std::vector<int> trackJoints_;          // joint of each track, state after state
    std::vector<std::size_t> stateTracks_;  // where each state's tracks start in trackJoints_
    std::vector<JointPose> pose_;
    std::vector<JointPose> fromPose_;
    std::vector<JointPose> scratch_;

    Request pending_;
    int busy_ = 0;  // inside events or behaviour hooks: state changes wait
    bool wasDisabled_ = false;
    mutable std::vector<Name> warned_;
};

}  // namespace engine
