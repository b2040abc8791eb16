/*
 * Turns health reports into a combo count on the HUD. While enabled it listens to HealthSystem;
 * each report is compared with the last share of health remembered for that unit, and a real drop
 * either extends the chain or breaks it, depending on the unit's tag. A landed blow also stamps
 * lastHitAt_, which update() reads to fade and finally hide the counter.
 */
#include "level/HitComboCounter.h"

#include <algorithm>
#include <string>

#include "combat/HealthSystem.h"
#include "engine/core/World.h"
#include "engine/text/ShownNumbers.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "localization/Language_Changer_Manager.h"

namespace {

constexpr const char* kEnemyTag = "Enemy";
constexpr const char* kDeadTag = "dead";  // the killing blow's enemy is retagged first
constexpr const char* kPlayerTag = "Player";

struct Praise {
    int hits;
    const char* word;
};
// Keys of the language files.
constexpr Praise kPraise[] = {{15, "UNSTOPPABLE!"}, {10, "AWESOME!"}, {6, "GREAT!"}, {3, "GOOD!"}};

}  // namespace

void HitComboCounter::onEnable() {
    // The callback captures this, so the subscription must not outlive the component; both
    // onDisable() and onDestroy() take it out.
    HealthSystem::onHealthChange.add(this, [this](float fraction, engine::SceneObject* unit) {
        onHealthChange(fraction, unit);
    });
}

void HitComboCounter::onDisable() {
    HealthSystem::onHealthChange.remove(this);
}

void HitComboCounter::onDestroy() {
    HealthSystem::onHealthChange.remove(this);
}

// Stores the new share and returns the one before it. Units not yet in the table take the next
// slot in turn, so a seventeenth unit overwrites the first, which would then count from full
// health again.
float HitComboCounter::lastFraction(std::uint64_t unit, float now) {
    for (Seen& s : seen_) {
        if (s.unit == unit) {
            const float before = s.fraction;
            s.fraction = now;
            return before;
        }
    }
    seen_[nextSlot_] = Seen{unit, now};
    nextSlot_ = (nextSlot_ + 1) % seen_.size();
    return 1.0f;  // a unit first heard of starts from full health
}

void HitComboCounter::onHealthChange(float fraction, engine::SceneObject* unit) {
    if (!unit) return;
    const bool enemy = unit->compareTag(kEnemyTag) || unit->compareTag(kDeadTag);
    const bool fighter = unit->compareTag(kPlayerTag);
    if (!enemy && !fighter) return;
    // Runs before the early return so that heals are remembered too: after 0.4 then 0.7, a report
    // of 0.6 is a blow.
    const float before = lastFraction(unit->id(), fraction);
    if (fraction >= before) return;  // a refresh or a heal
    // At full hit points it took no blow: a unit reports its health as it starts, and that
    // share, CurrentHp x (1 / MaxHp), reads a hair under the full 1 for most MaxHp.
    if (const auto* health = unit->getComponent<HealthSystem>();
        health && health->CurrentHp >= health->MaxHp)
        return;
    if (enemy) {
        landed();
    } else {
        broken();
    }
}

void HitComboCounter::landed() {
    const double now = world().time().time;
    // The gap is tested before the new blow is stamped. With chainSeconds at 1.6, a blow 1.5
    // seconds after the last extends the chain, one after 1.7 seconds starts again at 1.
    if (now - lastHitAt_ > chainSeconds) hits_ = 0;
    lastHitAt_ = now;
    ++hits_;
    ++total_;
    best_ = std::max(best_, hits_);
    pop_ = 1.0f;
    if (counter) counter->setActive(hits_ >= 2);
    if (hits_text) hits_text->text = engine::shownNumber(world(), hits_);
    if (!praise_text) return;
    const char* word = nullptr;
    // The table runs from the longest chain down and the first match wins, so 12 hits fail 15 and
    // stop at 10. New entries must keep that order.
    for (const Praise& p : kPraise) {
        if (hits_ >= p.hits) {
            word = p.word;
            break;
        }
    }
    if (!word) {
        praise_text->text.clear();
    } else if (praised_ != hits_) {
        Language_Changer_Manager* words = Language_Changer_Manager::Instance();
        // Without a language manager the key itself is shown, which is readable English.
        praise_text->text = words ? words->GetText(word) : std::string(word);
    }
    praised_ = hits_;
}

void HitComboCounter::broken() {
    hits_ = 0;
    praised_ = 0;
    lastHitAt_ = -100.0;
    if (counter) counter->setActive(false);
}

void HitComboCounter::update() {
    if (!counter || !counter->activeSelf()) return;
    const float since = static_cast<float>(world().time().time - lastHitAt_);
    auto* group = counter->getComponent<engine::CanvasGroup>();
    if (since > chainSeconds) {
        // With the default times, 1.85 seconds after the last blow gives 0.25 / 0.5, so alpha is
        // 0.5; at 2.1 seconds the counter is hidden.
        const float faded = (since - chainSeconds) / fadeSeconds;
        if (faded >= 1.0f) {
            hits_ = 0;
            praised_ = 0;
            counter->setActive(false);
            // Made opaque again while hidden, so the next combo does not appear already faded.
            if (group) group->alpha = 1.0f;
            return;
        }
        if (group) group->alpha = 1.0f - faded;
    } else if (group) {
        group->alpha = 1.0f;
    }
    // Falls by 6 a second, so the scale eases from 1.35 to 1 in about a sixth of a second.
    pop_ = std::max(0.0f, pop_ - world().time().deltaTime * 6.0f);
    const float scale = 1.0f + 0.35f * pop_;
    counter->transform().setLocalScale(glm::vec3(scale, scale, 1.0f));
}
