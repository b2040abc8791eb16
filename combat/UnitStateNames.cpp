/*
 * Translates unit states to text and back by scanning one constant table in either direction, so a
 * row added there serves both lookups.
 */
#include "combat/UnitStateNames.h"

#include <array>
#include <utility>

namespace {
// The count must match the rows: with fewer rows, the leftover entries would hold state value 0
// and an empty name.
constexpr std::array<std::pair<UNITSTATE, std::string_view>, 27> kNames{{
    {UNITSTATE::IDLE, "IDLE"},
    {UNITSTATE::WALK, "WALK"},
    {UNITSTATE::RUN, "RUN"},
    {UNITSTATE::JUMPING, "JUMPING"},
    {UNITSTATE::LAND, "LAND"},
    {UNITSTATE::JUMPKICK, "JUMPKICK"},
    {UNITSTATE::PUNCH, "PUNCH"},
    {UNITSTATE::KICK, "KICK"},
    {UNITSTATE::ATTACK, "ATTACK"},
    {UNITSTATE::DEFEND, "DEFEND"},
    {UNITSTATE::HIT, "HIT"},
    {UNITSTATE::DEATH, "DEATH"},
    {UNITSTATE::THROW, "THROW"},
    {UNITSTATE::PICKUPITEM, "PICKUPITEM"},
    {UNITSTATE::KNOCKDOWN, "KNOCKDOWN"},
    {UNITSTATE::KNOCKDOWNGROUNDED, "KNOCKDOWNGROUNDED"},
    {UNITSTATE::GROUNDPUNCH, "GROUNDPUNCH"},
    {UNITSTATE::GROUNDKICK, "GROUNDKICK"},
    {UNITSTATE::GROUNDHIT, "GROUNDHIT"},
    {UNITSTATE::STANDUP, "STANDUP"},
    {UNITSTATE::USEWEAPON, "USEWEAPON"},
    {UNITSTATE::GRAB, "GRAB"},
    {UNITSTATE::GrabCombo, "GrabCombo"},
    {UNITSTATE::GRABCOMBO, "GRABCOMBO"},
    {UNITSTATE::MAGICKICK, "MAGICKICK"},
    {UNITSTATE::BaseBallBatAttack, "BaseBallBatAttack"},
    {UNITSTATE::SwordAttacks, "SwordAttacks"},
}};
}  // namespace

std::string_view unitStateName(UNITSTATE state) {
    for (const auto& [s, name] : kNames) {
        if (s == state) return name;
    }
    // No row carries this text, so handing it to unitStateFromName gives nullopt.
    return "UNKNOWN";
}

// Matching is exact and case counts: "GrabCombo" and "GRABCOMBO" are separate rows with separate
// states.
std::optional<UNITSTATE> unitStateFromName(std::string_view name) {
    for (const auto& [s, n] : kNames) {
        if (n == name) return s;
    }
    return std::nullopt;
}
