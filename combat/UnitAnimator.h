#pragma once
// Sits on every fighter's visible model, between the unit's rules and its animator: the rules
// set parameters and start pushes through it, and the clips call its operations as events at
// the frames where a move lands (the hit test, the end of a move, effects, sounds, camera
// shakes and cuts, slow motion, projectiles and the re-opening of the fight buttons).
#include <string>

#include "arena/DIRECTION.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Animator;
}

class UnitAnimator : public engine::Component {
    KE_COMPONENT(UnitAnimator, engine::Component)

  public:
    // Operations reached by name (messages, delayed calls, clip events, buttons).
    struct Op {
        KE_NAME(SetAnimatorTrigger);
        KE_NAME(Ready);
        KE_NAME(Check4Hit);
        KE_NAME(ShowHitEffect);
        KE_NAME(ShowDefendEffect);
        KE_NAME(ShowDustEffectLand);
        KE_NAME(ShowDustEffectJump);
        KE_NAME(PlaySFX);
        KE_NAME(AddForce);
        KE_NAME(StartFlicker);
        KE_NAME(CamShake);
        KE_NAME(SpawnProjectile);
        KE_NAME(OFF_ScondCamera);
        KE_NAME(Disable_Cameras);
        KE_NAME(Enable_Cameras);
        KE_NAME(SlowMoAttack);
        KE_NAME(Allow_Attack);
        KE_NAME(HideShoulder_BaseBallBat);
        KE_NAME(ShowShoulder_BaseBallBat);
        KE_NAME(Set_Enemy_Pose_For_Magic_Kick);
        KE_NAME(Reset_After_Magic_Kick);
        // The fighter's own special-move events, handed on to its combat component.
        KE_NAME(Call_DOAttack);
        KE_NAME(Set_Enemy_POs_Magic_Kick);
        KE_NAME(Make_Enemy_Idle_If_Not_Attacked);
        KE_NAME(Check_For_Grab_Make_Idle_ENEMY_PLAYER);
    };
    static void bindOperations(engine::Operations<UnitAnimator>& ops);

    void awake() override;

    void SetAnimatorTrigger(const std::string& name);
    void SetAnimatorBool(const std::string& name, bool value);
    void SetAnimatorFloat(const std::string& name, float value);
    bool GetAnimatorBool(const std::string& name) const;
    void SetDirection(DIRECTION dir) { currentDirection = dir; }

    // Animation events.
    void Ready();
    void Check4Hit();
    void ShowHitEffect();
    void ShowDefendEffect();
    void ShowDustEffectLand();
    void ShowDustEffectJump();
    void PlaySFX(const std::string& sfxName);
    void AddForce(float force);
    void StartFlicker(float delayBeforeStart);
    void CamShake(float intensity);
    void SpawnProjectile(const std::string& name);
    void OFF_ScondCamera();
    void Disable_Cameras();
    void Enable_Cameras();
    void SlowMoAttack();
    void Allow_Attack();
    void HideShoulder_BaseBallBat() {}
    void ShowShoulder_BaseBallBat() {}
    void Set_Enemy_Pose_For_Magic_Kick();
    void Reset_After_Magic_Kick();
    void Call_DOAttack();
    void Set_Enemy_POs_Magic_Kick();
    void Make_Enemy_Idle_If_Not_Attacked();
    void Check_For_Grab_Make_Idle_ENEMY_PLAYER();

    bool isPlayerModel() const { return isplayer; }

    engine::ObjectRef _GameStarter;
    DIRECTION currentDirection = DIRECTION::Right;
    std::string DustEffectLand;  // effect templates by name; "" for none
    std::string DustEffectJump;
    std::string HitEffect;
    std::string DefendEffect;
    engine::Ref<engine::Animator> animator;
    engine::ObjectRef Pos_For_Running_Kick;

    // Heights above the model at which the effects appear.
    static constexpr float kHitEffectHeight = 1.6f;
    static constexpr float kDefendEffectHeight = 1.3f;
    static constexpr float kDustHeight = 0.13f;
    static constexpr float kPushSpeed = 8.0f;
    static constexpr float kFinishingBlowTimeScale = 0.3f;

  private:
    void spawnEffect(const std::string& name, float height);
    engine::SceneObject* unit() const { return object().parent(); }
    engine::Routine push(float force);
    engine::Routine flicker(float delayBeforeStart);

    bool isplayer = false;
};
