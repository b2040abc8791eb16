#include "combat/UIHUDHealthBar.h"

#include "combat/HealthSystem.h"
#include "combat/INamedUnit.h"
#include "engine/core/World.h"

void UIHUDHealthBar::onEnable() {
    HealthSystem::onHealthChange.add(this, [this](float percentage, engine::SceneObject* unit) {
        OnHealthChange(percentage, unit);
    });
}

void UIHUDHealthBar::onDisable() {
    HealthSystem::onHealthChange.remove(this);
}

void UIHUDHealthBar::onDestroy() {
    HealthSystem::onHealthChange.remove(this);
}

void UIHUDHealthBar::start() {
    if (!isPlayer) {
        // The enemy bar stays hidden until an enemy is hit.
        invoke(Op::HideOnDestroy, world().time().deltaTime);
        return;
    }
    engine::SceneObject* player = world().findWithTag("Player");
    HealthSystem* health = player ? player->getComponent<HealthSystem>() : nullptr;
    if (!health) return;
    if (playerPortrait) playerPortrait->sprite = health->HUDPortrait;
    if (nameField) nameField->text = health->PlayerName;
}

void UIHUDHealthBar::OnHealthChange(float percentage, engine::SceneObject* unit) {
    if (!unit) return;
    if (isPlayer) {
        if (unit->compareTag("Player") && HpSlider) HpSlider->setValue(percentage);
        return;
    }
    // The killing blow retags its enemy "dead" before this last event: the bar of the enemy it
    // shows drops to empty and goes, instead of keeping its last value for good.
    if (unit->compareTag("dead") && percentage == 0.0f && unit == shownUnit_.get()) {
        if (HpSlider) HpSlider->setValue(0.0f);
        invoke(Op::HideOnDestroy, 2.0f);
        return;
    }
    if (!unit->compareTag("Enemy")) return;
    // An enemy coming in at full health has not been hit: the bar stays with the last one.
    // Read from its hit points: the event's share is CurrentHp x (1 / MaxHp), a hair under 1
    // at full health for most MaxHp, and the bar came up empty-named before the first blow.
    const HealthSystem* health = unit->getComponent<HealthSystem>();
    const bool full = health ? health->CurrentHp >= health->MaxHp : percentage >= 1.0f;
    if (full && unit != shownUnit_.get()) return;
    shownUnit_.reset(unit);
    // A living enemy hit after one went down keeps its bar.
    if (percentage > 0.0f) cancelInvoke(Op::HideOnDestroy);
    if (HpSlider) {
        HpSlider->object().setActive(true);
        HpSlider->setValue(percentage);
    }
    if (nameField) {
        const INamedUnit* named = nullptr;
        for (const auto& c : unit->components()) {
            if ((named = dynamic_cast<const INamedUnit*>(c.get()))) break;
        }
        nameField->text = named ? named->displayName() : std::string();
    }
    if (percentage == 0.0f) invoke(Op::HideOnDestroy, 2.0f);
}

void UIHUDHealthBar::HideOnDestroy() {
    if (HpSlider) HpSlider->object().setActive(false);
    if (nameField) nameField->text.clear();
}

void UIHUDHealthBar::bindOperations(engine::Operations<UIHUDHealthBar>& ops) {
    ops.bind<&UIHUDHealthBar::HideOnDestroy>(Op::HideOnDestroy);
}
