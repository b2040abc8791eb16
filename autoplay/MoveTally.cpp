/*
 * Polls the fighter on each update and turns its latest attack into at most one count per attack.
 * A new attack resets the baseline of landed hit tests; once that number moves, classify names the
 * move by which PlayerCombat record the attack points at, and the count goes up. Powers have no
 * such record here and come in through powerLaunched.
 */
#include "autoplay/MoveTally.h"

#include <iterator>

#include "combat/PlayerCombat.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {
// Indexed by Kind, so the order must follow the enum; the assert below catches a wrong number of
// names, not swapped ones.
const char* const kNames[] = {"punch",        "kick",       "boxing",        "grab",
                              "grab combo",   "magic kick", "running punch", "running kick",
                              "power strike", "fire",       "meteor"};
static_assert(std::size(kNames) == MoveTally::kKinds, "a name for every kind of move");
}  // namespace

bool MoveTally::classify(Kind& kind) const {
    const PlayerCombat& p = *fighter_;
    const DamageObject* r = p.lastAttackRecord();
    // Compares addresses, not values: r must point into the list's own storage.
    auto in = [r](const std::vector<DamageObject>& list) {
        return !list.empty() && r >= list.data() && r < list.data() + list.size();
    };
    if (in(p.PunchCombo))
        kind = Punch;
    else if (in(p.KickCombo))
        kind = Kick;
    else if (r == &p.BoxingPunch1 || r == &p.BoxingPunch2 || r == &p.BoxingPunch3 ||
             r == &p.BoxingPunch4 || r == &p.BoxingPunch5)
        kind = Boxing;
    else if (r == &p.grabCombo)
        kind = Grab;
    // The chain counts once, when its last blow (the throw) lands.
    else if (in(p.GRABCOMBO) && r == &p.GRABCOMBO.back())
        kind = GrabCombo;
    else if (r == &p.MAGICKICK)
        kind = MagicKick;
    else if (r == &p.RunningPunch)
        kind = RunningPunch;
    else if (r == &p.RunningKick)
        kind = dashed_ ? PowerStrike : RunningKick;
    else
        return false;
    return true;
}

void MoveTally::update() {
    if (!fighter_) {
        if (engine::SceneObject* player = world().findWithTag("Player"))
            fighter_ = player->getComponent<PlayerCombat>();
        if (!fighter_) return;
    }
    // Kept until the kick lands, since a power strike shares RunningKick's record and only the
    // dash tells them apart.
    if (fighter_->powerStrikeDashing()) dashed_ = true;
    const DamageObject* r = fighter_->lastAttackRecord();
    // The start time separates two attacks in a row that use the same record.
    if (r != record_ || fighter_->lastAttackStartedAt() != attackStart_) {
        record_ = r;
        attackStart_ = fighter_->lastAttackStartedAt();
        counted_ = false;
        // With 7 landed here, a later 8 counts the attack; a 9 adds nothing.
        landedBefore_ = fighter_->hitTestsLanded();
    }
    if (!r || counted_ || fighter_->hitTestsLanded() == landedBefore_) return;
    // A hit test that has run since this attack started and touched something.
    Kind kind;
    if (!classify(kind)) return;
    counted_ = true;
    if (++counts_[kind] == 1)
        engine::Log::info(std::string("autoplay: first ") + kNames[kind] + " landed");
    if (kind == PowerStrike || kind == RunningKick) dashed_ = false;
}

std::string MoveTally::summary() const {
    std::string line = "moves:";
    for (int k = 0; k < kKinds; ++k)
        line += std::string(k ? ", " : " ") + kNames[k] + " " + std::to_string(counts_[k]);
    return line;
}
