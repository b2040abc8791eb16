#include "game/fighters/AttackClips.h"

#include <algorithm>

#include "combat/UnitAnimator.h"
#include "engine/animation/ClipBuilder.h"
#include "game/fighters/MoveLibrary.h"

// Clip events reach the components of the fighter's model: its unit animator.
using Ev = UnitAnimator::Op;

std::vector<SlottedAttack> slottedAttacks(const FighterAttacks& a) {
    std::vector<SlottedAttack> out;
    auto add = [&](const DamageObject& d, AttackSlot slot) {
        if (d.hasTrigger()) out.push_back({&d, slot});
    };
    for (const DamageObject& d : a.PunchCombo)
        add(d, AttackSlot::PunchChain);
    for (const DamageObject& d : a.KickCombo)
        add(d, AttackSlot::KickChain);
    for (const DamageObject& d : a.GRABCOMBO)
        add(d, AttackSlot::GrabChain);
    for (const DamageObject& d : a.BaseBallBat_Attack)
        add(d, AttackSlot::Bat);
    for (const DamageObject& d : a.SwordAttack)
        add(d, AttackSlot::Sword);
    add(a.grabCombo, AttackSlot::Grab);
    add(a.MAGICKICK, AttackSlot::MagicKick);
    add(a.JumpKickData, AttackSlot::JumpKick);
    add(a.GroundPunchData, AttackSlot::Ground);
    add(a.GroundKickData, AttackSlot::Ground);
    add(a.RunningPunch, AttackSlot::RunningPunch);
    add(a.RunningKick, AttackSlot::RunningKick);
    for (const DamageObject* d :
         {&a.BoxingPunch1, &a.BoxingPunch2, &a.BoxingPunch3, &a.BoxingPunch4, &a.BoxingPunch5})
        add(*d, AttackSlot::Boxing);
    return out;
}

std::vector<engine::Name> requiredEvents(AttackSlot slot) {
    // The jump kick tests for hits itself every frame until it lands.
    if (slot == AttackSlot::JumpKick) return {Ev::PlaySFX};
    // The bullet does the hitting; the weapon plays its own sound when used.
    if (slot == AttackSlot::Gun) return {Ev::SpawnProjectile};
    // A finishing blow slows time at the hit; Allow_Attack brings it back and re-opens the
    // boxing and weapon buttons, so every striking clip carries both.
    std::vector<engine::Name> events = {Ev::PlaySFX, Ev::SlowMoAttack, Ev::Check4Hit,
                                        Ev::Allow_Attack};
    switch (slot) {
        case AttackSlot::Boxing:
            events.insert(events.end(), {Ev::Enable_Cameras, Ev::OFF_ScondCamera});
            break;
        case AttackSlot::Ground:
            events.push_back(Ev::CamShake);
            break;
        case AttackSlot::MagicKick:
            // The victim was posed by the gathering; after the kick the others stand again.
            events.insert(events.end(), {Ev::CamShake, Ev::Reset_After_Magic_Kick,
                                         Ev::Make_Enemy_Idle_If_Not_Attacked});
            break;
        case AttackSlot::Grab:
            // The single grab holds its enemy for the length of the clip only.
            events.push_back(Ev::Check_For_Grab_Make_Idle_ENEMY_PLAYER);
            break;
        case AttackSlot::RunningKick:
            // The power strike leaves the fighter untouchable and the stick held until this.
            events.push_back(Ev::Reset_After_Magic_Kick);
            break;
        default:
            break;
    }
    return events;
}

engine::ClipPtr buildAttackClip(const DamageObject& record, AttackSlot slot, FightStyle style) {
    if (!record.hasTrigger()) return nullptr;
    std::optional<MoveShape> move = buildMove(record.animTrigger, style);
    if (!move) return nullptr;
    const float length = record.duration;
    engine::ClipBuilder clip(record.animTrigger, length);
    writePoses(clip, length, move->keys);
    if (move->travel > 0.0f) {
        // Forward is the fighter's facing; the hand-over turns this into world motion.
        clip.rootMotion(0.0f, {0, 0, 0});
        clip.rootMotion(0.2f * length, {0, 0, 0});
        clip.rootMotion(0.76f * length, {-move->travel, 0, 0}, engine::Ease::Smooth);
        clip.rootMotion(length, {-move->travel, 0, 0});
    }
    const std::vector<engine::Name> needed = requiredEvents(slot);
    auto needs = [&](engine::Name op) {
        return std::find(needed.begin(), needed.end(), op) != needed.end();
    };

    if (needs(Ev::Enable_Cameras)) clip.event(0.03f * length, Ev::Enable_Cameras);
    if (slot == AttackSlot::Gun) {
        for (float c : move->contacts)
            clip.event(c * length, Ev::SpawnProjectile, engine::Arg(std::string("Gun")));
        return clip.build();
    }
    clip.event(move->swing * length, Ev::PlaySFX, engine::Arg(std::string("Swing")));
    if (!move->contacts.empty()) {
        const float first = move->contacts.front() * length;
        clip.event(std::max(0.0f, first - 0.01f), Ev::SlowMoAttack);
        for (float c : move->contacts)
            clip.event(c * length, Ev::Check4Hit);
        if (needs(Ev::CamShake))
            clip.event(move->contacts.back() * length, Ev::CamShake, engine::Arg(0.25f));
    }
    if (needs(Ev::OFF_ScondCamera)) clip.event(0.85f * length, Ev::OFF_ScondCamera);
    if (needs(Ev::Reset_After_Magic_Kick)) clip.event(0.88f * length, Ev::Reset_After_Magic_Kick);
    if (needs(Ev::Allow_Attack)) clip.event(0.9f * length, Ev::Allow_Attack);
    if (needs(Ev::Make_Enemy_Idle_If_Not_Attacked))
        clip.event(0.93f * length, Ev::Make_Enemy_Idle_If_Not_Attacked);
    if (needs(Ev::Check_For_Grab_Make_Idle_ENEMY_PLAYER))
        clip.event(0.95f * length, Ev::Check_For_Grab_Make_Idle_ENEMY_PLAYER);
    return clip.build();
}

engine::ClipPtr buildMagicKickChargeClip(FightStyle style) {
    std::optional<MoveShape> move = buildMove(kMagicKickChargeState, style);
    if (!move) return nullptr;
    const float length = kMagicKickChargeSeconds;
    engine::ClipBuilder clip(kMagicKickChargeState, length);
    writePoses(clip, length, move->keys);
    clip.event(0.05f * length, Ev::Set_Enemy_Pose_For_Magic_Kick);
    clip.event(0.1f * length, Ev::PlaySFX, engine::Arg(std::string("MagicCharge")));
    // A frame later the kick starts for real.
    clip.event(0.85f * length, Ev::Call_DOAttack);
    return clip.build();
}
