/*
 * Turns a parsed data file into a FighterRoster, collecting faults instead of stopping at the
 * first bad value. Control runs down the tree: readFighterRoster has the Reader read the gun and
 * then each fighter, whose look, movement, toughness and attacks are read in turn, and one record
 * reader serves chains, single attacks and the gun alike. Faults are reported on the node they
 * belong to, so the structs may hold bad or default values until file.check() at the end throws or
 * lets the roster through. The names that records may use come in as sets, which
 * gameFighterNameChecks fills for the game.
 */
#include "game/fighters/FighterDataReader.h"

#include <array>
#include <map>

#include "engine/resources/DataReader.h"
#include "game/fighters/MoveLibrary.h"
#include "game/fighters/Pose.h"
#include "game/rigs/RigLookReader.h"
#include "game/sounds/SoundRecipeReader.h"

namespace {

using engine::DataNode;

// Moves whose trigger the fight rules compare by name: a record in that slot must use it.
const std::map<std::string_view, std::vector<std::string_view>>& fixedTriggers() {
    // Keyed by the slot names of kChains and kSingles. A slot that is not listed takes any known
    // move. For GRABCOMBO each step may use any of the four names; their order is not checked.
    static const std::map<std::string_view, std::vector<std::string_view>> table = {
        {"grabCombo", {"GrabCombo"}},
        {"MAGICKICK", {"MAGICKICK"}},
        {"RunningKick", {"RunningKick"}},
        {"GRABCOMBO", {"GRABCOMBOGRAB", "GRABCOMBOHIT1", "GRABCOMBOHIT2", "GRABCOMBOHIT3KNOCK"}},
    };
    return table;
}

// The order must match the pointer array in attacks(), which is walked with the same index;
// swapping two names here alone would load one chain into the other.
constexpr std::array kChains = {"PunchCombo", "KickCombo", "GRABCOMBO", "BaseBallBat_Attack",
                                "SwordAttack"};
// Paired by index with the singles array in attacks(), so a new single attack needs an entry at
// the same place in both.
constexpr std::array kSingles = {"grabCombo",       "MAGICKICK",      "JumpKickData",
                                 "GroundPunchData", "GroundKickData", "RunningPunch",
                                 "RunningKick",     "BoxingPunch1",   "BoxingPunch2",
                                 "BoxingPunch3",    "BoxingPunch4",   "BoxingPunch5"};

// Holds no state but the name checks. Its methods report faults and still return what they have
// read, so one run can name many mistakes.
class Reader {
  public:
    explicit Reader(const FighterNameChecks& checks) : checks_(checks) {}

    // Reads a sound name and looks it up in the catalogue. An empty name means no sound and is
    // accepted, and a field that could not be read is not looked up.
    void sound(const DataNode& n, std::string_view key, std::string& out) {
        if (!n.read(key, out) || out.empty() || checks_.sounds.empty()) return;
        if (!checks_.sounds.contains(out))
            n.report(n.errorAt(key, "names no sound of the catalogue: \"" + out + "\""));
    }

    FighterMovement movement(const DataNode& n) {
        FighterMovement m;
        // This list must name every field read below, or a correct file would be refused for an
        // unknown field. The same holds for the other lists of this kind.
        n.checkKnownFields({"walkSpeed", "runSpeed", "ZSpeed", "JumpForce", "AirAcceleration",
                            "AirMaxSpeed", "landRecoveryTime", "jumpUpVoice", "jumpLandVoice"});
        n.read("walkSpeed", m.walkSpeed, 0.5f, 10.0f);
        n.read("runSpeed", m.runSpeed, 0.5f, 15.0f);
        n.read("ZSpeed", m.ZSpeed, 0.1f, 10.0f);
        n.read("JumpForce", m.JumpForce, 1.0f, 20.0f);
        n.read("AirAcceleration", m.AirAcceleration, 0.0f, 20.0f);
        n.read("AirMaxSpeed", m.AirMaxSpeed, 0.0f, 15.0f);
        n.read("landRecoveryTime", m.landRecoveryTime, 0.0f, 2.0f);
        sound(n, "jumpUpVoice", m.jumpUpVoice);
        sound(n, "jumpLandVoice", m.jumpLandVoice);
        // Compares the two fields with each other, which their own ranges cannot do: walkSpeed 3
        // with runSpeed 2.5 is reported, while equal speeds pass.
        if (m.runSpeed < m.walkSpeed) n.report(n.errorAt("runSpeed", "is slower than walkSpeed"));
        return m;
    }

    FighterToughness toughness(const DataNode& n) {
        FighterToughness t;
        n.checkKnownFields({"maxHp", "hitRecoveryTime", "hitKnockBackForce", "knockdownHitCount",
                            "KnockdownUpForce", "KnockbackForce", "KnockdownStandUpTime",
                            "hitVoiceSFX", "knockdownVoiceSFX", "deathVoiceSFX", "defenceHitSFX",
                            "dropSFX"});
        n.read("maxHp", t.maxHp, 1, 10000);
        n.read("hitRecoveryTime", t.hitRecoveryTime, 0.05f, 3.0f);
        n.read("hitKnockBackForce", t.hitKnockBackForce, 0.0f, 20.0f);
        n.read("knockdownHitCount", t.knockdownHitCount, 1, 20);
        n.read("KnockdownUpForce", t.KnockdownUpForce, 0.0f, 30.0f);
        n.read("KnockbackForce", t.KnockbackForce, 0.0f, 30.0f);
        n.read("KnockdownStandUpTime", t.KnockdownStandUpTime, 0.0f, 5.0f);
        sound(n, "hitVoiceSFX", t.hitVoiceSFX);
        sound(n, "knockdownVoiceSFX", t.knockdownVoiceSFX);
        sound(n, "deathVoiceSFX", t.deathVoiceSFX);
        sound(n, "defenceHitSFX", t.defenceHitSFX);
        sound(n, "dropSFX", t.dropSFX);
        return t;
    }

    // Reads one attack record. The slot is the name of the list or field it stands in; it only
    // selects the fixed triggers and appears in their message.
    DamageObject attack(const DataNode& n, std::string_view slot) {
        DamageObject d(0, nullptr);
        n.checkKnownFields({"animTrigger", "damage", "duration", "comboResetTime", "forwardForce",
                            "knockBackForce", "hitSFX", "knockDown", "slowMotionEffect",
                            "DefenceOverride", "Zoom", "isGroundAttack", "animationClip",
                            "animationSpeed", "CollSize", "collDistance", "collHeight", "hitTime"});
        // An empty trigger skips both name checks, as it leaves the attack out. Otherwise the
        // slot's fixed names are tested first, and the set of known moves only if that test
        // passes, so a wrong trigger gets one report: "RunningKick" in the MAGICKICK slot is told
        // it must be "MAGICKICK".
        if (n.read("animTrigger", d.animTrigger) && !d.animTrigger.empty()) {
            auto fixed = fixedTriggers().find(slot);
            if (fixed != fixedTriggers().end() &&
                std::find(fixed->second.begin(), fixed->second.end(), d.animTrigger) ==
                    fixed->second.end()) {
                std::string allowed;
                // Joins the allowed names in quotes; only the names after the first get a comma in
                // front.
                for (std::string_view a : fixed->second)
                    allowed += (allowed.empty() ? "\"" : ", \"") + std::string(a) + "\"";
                n.report(n.errorAt("animTrigger", "must be " + allowed + " in " +
                                                      std::string(slot) + ", got \"" +
                                                      d.animTrigger + "\""));
            } else if (!checks_.moves.empty() && !checks_.moves.contains(d.animTrigger)) {
                n.report(n.errorAt("animTrigger", "names no move the fighters can play: \"" +
                                                      d.animTrigger + "\""));
            }
        }
        n.read("damage", d.damage, 0, 1000);
        n.read("duration", d.duration, 0.1f, 5.0f);
        n.read("comboResetTime", d.comboResetTime, 0.0f, 3.0f);
        n.read("forwardForce", d.forwardForce, 0.0f, 30.0f);
        n.read("knockBackForce", d.knockBackForce, 0.0f, 30.0f);
        sound(n, "hitSFX", d.hitSFX);
        n.read("knockDown", d.knockDown);
        n.read("slowMotionEffect", d.slowMotionEffect);
        n.read("DefenceOverride", d.DefenceOverride);
        n.readOptional("Zoom", d.Zoom);
        n.read("isGroundAttack", d.isGroundAttack);
        // Set before the optional read, so a record without animationClip uses the clip named like
        // its trigger.
        d.animationClip = d.animTrigger;
        n.readOptional("animationClip", d.animationClip);
        n.readOptional("animationSpeed", d.animationSpeed);
        // Tested by hand because the lower bound is open: 0 is refused, 5 is accepted.
        if (d.animationSpeed <= 0.0f || d.animationSpeed > 5.0f)
            n.report(n.errorAt("animationSpeed", "must be above 0 and at most 5"));
        n.read("CollSize", d.CollSize, 0.05f, 5.0f);
        n.read("collDistance", d.collDistance, 0.0f, 5.0f);
        n.read("collHeight", d.collHeight, 0.0f, 3.0f);
        n.readOptional("hitTime", d.hitTime);
        // Needs the duration read above. With a duration of 0.5, a hitTime of 0.5 passes and 0.6
        // is reported.
        if (d.hitTime < 0.0f || d.hitTime > d.duration)
            n.report(n.errorAt("hitTime", "must lie within the attack's duration"));
        return d;
    }

    void attacks(const DataNode& n, FighterAttacks& a) {
        // The accepted keys are the chain and single names together, so a name added to either
        // array is accepted here without another edit.
        std::vector<std::string_view> known(kChains.begin(), kChains.end());
        known.insert(known.end(), kSingles.begin(), kSingles.end());
        for (const auto& [key, value] : n.fields()) {
            if (std::find(known.begin(), known.end(), key) == known.end())
                n.report(n.errorAt(key, "is not a known field"));
        }
        std::vector<DamageObject>* chains[] = {&a.PunchCombo, &a.KickCombo, &a.GRABCOMBO,
                                               &a.BaseBallBat_Attack, &a.SwordAttack};
        for (std::size_t i = 0; i < kChains.size(); ++i) {
            // Each chain has its own try, so a missing or malformed one is reported and the next
            // is still read. Steps stored before the fault stay in the list.
            try {
                DataNode list = n.child(kChains[i]);
                std::vector<DataNode> steps = list.items();
                if (steps.empty()) n.report(list.error("needs at least one attack"));
                for (const DataNode& step : steps)
                    chains[i]->push_back(attack(step, kChains[i]));
            } catch (const engine::DataError& e) {
                n.report(e);
            }
        }
        DamageObject* singles[] = {&a.grabCombo,       &a.MAGICKICK,      &a.JumpKickData,
                                   &a.GroundPunchData, &a.GroundKickData, &a.RunningPunch,
                                   &a.RunningKick,     &a.BoxingPunch1,   &a.BoxingPunch2,
                                   &a.BoxingPunch3,    &a.BoxingPunch4,   &a.BoxingPunch5};
        for (std::size_t i = 0; i < kSingles.size(); ++i) {
            // When the record cannot be read the assignment does not happen and the slot keeps its
            // default record.
            try {
                *singles[i] = attack(n.child(kSingles[i]), kSingles[i]);
            } catch (const engine::DataError& e) {
                n.report(e);
            }
        }
    }

    // A trigger names one animation state, whose clip lasts the record's duration: two
    // records with one trigger would ask one clip for two lengths and two sets of events.
    void uniqueTriggers(const DataNode& fighter, const FighterAttacks& a) {
        std::map<std::string, int> seen;
        for (const DamageObject* d : a.all()) {
            // Records left out of the fight share the empty trigger, which is no clash.
            if (d->animTrigger.empty()) continue;
            // Testing for exactly 2 reports a trigger once, however many records share it.
            if (++seen[d->animTrigger] == 2)
                fighter.report(fighter.errorAt(
                    "attacks", "the trigger \"" + d->animTrigger + "\" is used by two attacks"));
        }
    }

    void gun(const DataNode& n, FighterGun& g) {
        n.checkKnownFields({"timesToUse", "useSound", "attack"});
        n.read("timesToUse", g.timesToUse, 1, 1000);
        sound(n, "useSound", g.useSound);
        try {
            // "gun" has no entry in fixedTriggers, so the pistol may use any known move. Its
            // record is not part of FighterAttacks::all(), so uniqueTriggers does not compare it
            // with the fighter's own.
            g.attack = attack(n.child("attack"), "gun");
        } catch (const engine::DataError& e) {
            n.report(e);
        }
    }

    FighterData fighter(const DataNode& n) {
        FighterData f;
        n.checkKnownFields({"number", "name", "style", "look", "movement", "toughness", "attacks"});
        // This range only bounds the number; readFighterRoster checks that it fits the fighter's
        // place in the list.
        n.read("number", f.number, 1, 99);
        n.read("name", f.name);
        if (n.read("style", f.style) && !isFightStyleName(f.style))
            n.report(n.errorAt("style", "must be \"kickboxer\", \"boxer\" or \"brawler\", got \"" +
                                            f.style + "\""));
        if (f.name.empty()) n.report(n.errorAt("name", "must not be empty"));
        // Finds a child node and reads it, turning a thrown error into a report so that the parts
        // after it are still read.
        auto part = [&](std::string_view key, auto&& readPart) {
            try {
                readPart(n.child(key));
            } catch (const engine::DataError& e) {
                n.report(e);
            }
        };
        part("look", [&](const DataNode& c) { f.look = readRigLook(c); });
        part("movement", [&](const DataNode& c) { f.movement = movement(c); });
        part("toughness", [&](const DataNode& c) { f.toughness = toughness(c); });
        part("attacks", [&](const DataNode& c) {
            attacks(c, f.attacks);
            // Runs after attacks() because it compares the records stored there, and reports on
            // the fighter's node, under its "attacks" field.
            uniqueTriggers(n, f.attacks);
        });
        return f;
    }

  private:
    // Only a reference: the checks must outlive the reader, as they do in readFighterRoster, where
    // the reader is a local.
    const FighterNameChecks& checks_;
};

}  // namespace

FighterRoster readFighterRoster(const engine::DataFile& file, const FighterNameChecks& checks) {
    FighterRoster roster;
    Reader reader(checks);
    DataNode root = file.root();
    try {
        root.checkKnownFields({"fighters", "gun"});
        reader.gun(root.child("gun"), roster.gun);
        DataNode list = root.child("fighters");
        std::vector<DataNode> items = list.items();
        if (items.empty()) root.report(list.error("needs at least one fighter"));
        // The expected number is the index plus one, so fighters[1] must carry number 2.
        for (std::size_t i = 0; i < items.size(); ++i) {
            FighterData f = reader.fighter(items[i]);
            // Selection screens and stored keys count fighters from 1 without gaps.
            if (f.number != static_cast<int>(i) + 1)
                items[i].report(
                    items[i].errorAt("number", "must be " + std::to_string(i + 1) +
                                                   ", fighters are numbered in order from 1"));
            // Added even when faults were reported, so the loop goes on to the next fighter; the
            // check at the end decides whether the roster is returned.
            roster.fighters.push_back(std::move(f));
        }
    } catch (const engine::DataError& e) {
        root.report(e);
    }
    // Stands outside the try, so the error it throws reaches the caller instead of being reported
    // once more.
    file.check();
    return roster;
}

FighterRoster readFighterRoster(std::string_view dataFileName, const FighterNameChecks& checks) {
    return readFighterRoster(engine::DataReader::open(dataFileName), checks);
}

FighterNameChecks gameFighterNameChecks() {
    FighterNameChecks checks;
    // Reads the sound catalogue's data file on each call, so callers with several rosters to read
    // should keep the result.
    for (const SoundRecipe& r : readSoundCatalogue("sounds.json").recipes)
        checks.sounds.insert(r.name);
    for (const std::string& m : knownMoveNames())
        checks.moves.insert(m);
    return checks;
}
