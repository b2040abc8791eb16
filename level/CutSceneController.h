#pragma once
// The first level's intro: the fighter runs in, jumps onto the left side wall, runs along it,
// jumps across to the right wall, and leaps from there into the arena. The set tags its
// pieces: the floor "ground", the walls "SideLeftJump", "SideRightJump" and "LastWall", and
// trigger volumes "ColForce", "SecondJumpPoint", "NextJump" and "JumpToGamePlay". A second
// after the last leap at the latest the fade overlay comes up and starts the level.
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/script/Name.h"

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine

class CutSceneController : public engine::Component {
    KE_COMPONENT(CutSceneController, engine::Component)

  public:
    static constexpr const char* kEndRoutine = "EndCutScene";
    // The runner's animator triggers.
    struct Anim {
        KE_NAME(FIrstJump);
        KE_NAME(Run);
        KE_NAME(SecondJump);
    };
    // The tags of the set's pieces: contacts, then trigger volumes.
    struct SetTag {
        static constexpr const char* ground = "ground";
        static constexpr const char* SideLeftJump = "SideLeftJump";
        static constexpr const char* SideRightJump = "SideRightJump";
        static constexpr const char* LastWall = "LastWall";
        static constexpr const char* ColForce = "ColForce";
        static constexpr const char* SecondJumpPoint = "SecondJumpPoint";
        static constexpr const char* NextJump = "NextJump";
        static constexpr const char* JumpToGamePlay = "JumpToGamePlay";
    };
    static constexpr float kWallSpeed = 5.0f;  // units per second towards a way point
    static constexpr float kWallRollDegrees = 30.0f;

    engine::ObjectRef End;
    engine::ObjectRef FirstSidewall;
    engine::ObjectRef SecondSideWall;
    engine::ObjectRef Fader;
    bool IS_CutScene_Allowed = true;
    engine::Ref<engine::Rigidbody> Player;
    engine::Ref<engine::Animator> Player_Animator;
    float jumpForce = 5.0f;
    float runSpeed = 5.0f;
    bool MoveTowardsRightWall = false;

    void awake() override;
    void update() override;
    void onCollisionEnter(const engine::Collision& collision) override;
    void onTriggerEnter(engine::Collider& other) override;

    bool onGround() const { return On_Ground; }
    bool ended() const { return ISEnd; }

  private:
    void Run();
    void setVelocity(const glm::vec3& v);
    void trigger(engine::Name name);
    void moveTowards(const engine::ObjectRef& target, float rollDegrees);
    engine::Routine endCutScene();

    bool On_Ground = false;
    bool MoveTowardsFirstLeftWall = false;
    bool ISEnd = false;
    bool OnceSecondJump = false;
};
