#include "combat/HealthSystem.h"

#include <algorithm>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"

namespace {
constexpr float kLowHealth = 0.3f;  // the player's bar turns red below this
const glm::vec4 kBarWhite{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kBarRed{1.0f, 0.0f, 0.0f, 1.0f};

// Hit points after a change, within 0..max; worked out wide so a huge amount cannot wrap.
int clampedHp(int current, long long change, int max) {
    return static_cast<int>(std::clamp(static_cast<long long>(current) + change, 0LL,
                                       static_cast<long long>(std::max(max, 0))));
}
}  // namespace

void HealthSystem::start() {
    SendHealthUpdateEvent();
    if (object().compareTag("Player")) Health_Bar.reset(world().findWithTag("health_bar"));
}

void HealthSystem::SubstractHealth(int damage) {
    if (!invulnerable) {
        CurrentHp = clampedHp(CurrentHp, -static_cast<long long>(damage), MaxHp);
        if (CurrentHp == 0) {
            // Retagged first, so every later search for enemies (and the enemy bar) skips it.
            if (object().compareTag("Enemy")) object().setTag("dead");
            const engine::Ref<HealthSystem> self(this);
            object().sendMessage(Sends::Death);
            // Outside a frame the death can take this object with it at once.
            if (!self) return;
        }
    }
    currentHp_Float = static_cast<float>(CurrentHp);
    maxHp_Float = static_cast<float>(MaxHp);
    if (object().compareTag("Player")) {
        showOnPlayerBar(maxHp_Float > 0.0f ? currentHp_Float / maxHp_Float : 0.0f, true);
    }
    SendHealthUpdateEvent();
}

void HealthSystem::AddHealth(int amount) {
    CurrentHp = clampedHp(CurrentHp, amount, MaxHp);
    if (object().compareTag("Player")) {
        // Before any damage there is no float copy of the maximum yet; the maximum itself is.
        const float max = maxHp_Float > 0.0f ? maxHp_Float : static_cast<float>(MaxHp);
        showOnPlayerBar(max > 0.0f ? static_cast<float>(CurrentHp) / max : 0.0f, false);
    }
    SendHealthUpdateEvent();
}

void HealthSystem::SendHealthUpdateEvent() {
    if (!onHealthChange.empty()) onHealthChange.raise(fraction(), &object());
}

float HealthSystem::fraction() const {
    if (MaxHp <= 0) return 0.0f;
    return static_cast<float>(CurrentHp) * (1.0f / static_cast<float>(MaxHp));
}

void HealthSystem::showOnPlayerBar(float ratio, bool recolour) {
    if (!Health_Bar) return;
    auto* image = Health_Bar->getComponent<engine::Image>();
    if (!image) return;
    image->fillAmount = ratio;
    if (recolour) image->color = ratio < kLowHealth ? kBarRed : kBarWhite;
}

void HealthSystem::bindOperations(engine::Operations<HealthSystem>& ops) {
    ops.bind<&HealthSystem::SubstractHealth>(Op::SubstractHealth);
    ops.bind<&HealthSystem::AddHealth>(Op::AddHealth);
    ops.bind<&HealthSystem::SendHealthUpdateEvent>(Op::SendHealthUpdateEvent);
}
