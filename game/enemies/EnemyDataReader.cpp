/*
 * Turns the enemy data file into an EnemyRoster, checking field names, ranges and references to
 * moves and sounds on the way. Problems are reported on the node they belong to and reading goes
 * on, so one run can gather several of them. Errors thrown while a section is read are caught by
 * collect and reported too. The closing file.check() therefore has to come after all the reading
 * and before the roster is handed out.
 */
#include "game/enemies/EnemyDataReader.h"

#include <set>

#include "engine/resources/DataReader.h"
#include "game/fighters/Pose.h"
#include "game/rigs/RigLookReader.h"

namespace {

using engine::DataNode;

class Reader {
  public:
    explicit Reader(const FighterNameChecks& checks) : checks_(checks) {}

    // Reads a string and reports it when the known set lacks it. An empty known set turns the
    // check off, so a caller without a list of moves or sounds can still read the file; the value
    // stays in out either way.
    void named(const DataNode& n, std::string_view key, std::string& out,
               const std::set<std::string, std::less<>>& known, const char* what) {
        if (!n.read(key, out) || out.empty() || known.empty()) return;
        if (!known.contains(out))
            n.report(n.errorAt(key, std::string("names no ") + what + ": \"" + out + "\""));
    }
    void sound(const DataNode& n, std::string_view key, std::string& out) {
        named(n, key, out, checks_.sounds, "sound of the catalogue");
    }

    DamageObject attack(const DataNode& n) {
        DamageObject d(0, nullptr);
        n.checkKnownFields({"move", "damage", "duration", "hitSFX", "CollSize", "collDistance",
                            "collHeight", "knockDown", "knockBackForce"});
        named(n, "move", d.animTrigger, checks_.moves, "move the fighters know");
        // named() lets an empty string pass, so it is reported here: the move's name becomes the
        // attack's animator trigger, and without it no clip can be built.
        if (d.animTrigger.empty() && n.has("move"))
            n.report(n.errorAt("move", "must not be empty"));
        n.read("damage", d.damage, 0, 1000);
        n.read("duration", d.duration, 0.1f, 5.0f);
        sound(n, "hitSFX", d.hitSFX);
        n.read("CollSize", d.CollSize, 0.1f, 10.0f);
        n.read("collDistance", d.collDistance, 0.0f, 10.0f);
        n.read("collHeight", d.collHeight, 0.0f, 3.0f);
        n.read("knockDown", d.knockDown);
        // The one attack field read as optional; when it is left out, the value the DamageObject
        // was built with stands.
        n.readOptional("knockBackForce", d.knockBackForce);
        return d;
    }

    EnemyType type(const DataNode& n) {
        EnemyType t;
        n.checkKnownFields({"name", "style", "look", "hitPoints", "walkSpeed", "walkBackwardSpeed",
                            "attackInterval", "defendChance", "hitRecoveryTime", "standUpTime",
                            "KnockdownTimeout", "KnockdownUpForce", "KnockbackForce",
                            "sightDistance", "PickRandomAttack", "canDefendDuringAttack",
                            "attacks"});
        if (n.read("name", t.name) && t.name.empty())
            n.report(n.errorAt("name", "must not be empty"));
        if (n.read("style", t.style) && !isFightStyleName(t.style))
            n.report(n.errorAt("style", "must be \"boxer\", \"brawler\" or \"kickboxer\""));
        // Wrapped on its own so that a bad look costs just the look: the numbers below are still
        // read and checked.
        collect(n, [&] { t.look = readRigLook(n.child("look")); });
        n.read("hitPoints", t.hitPoints, 1, 10000);
        n.read("walkSpeed", t.walkSpeed, 0.2f, 10.0f);
        n.read("walkBackwardSpeed", t.walkBackwardSpeed, 0.2f, 10.0f);
        n.read("attackInterval", t.attackInterval, 0.1f, 10.0f);
        n.read("defendChance", t.defendChance, 0.0f, 100.0f);
        n.read("hitRecoveryTime", t.hitRecoveryTime, 0.05f, 5.0f);
        n.read("standUpTime", t.standUpTime, 0.1f, 5.0f);
        n.read("KnockdownTimeout", t.KnockdownTimeout, 0.0f, 10.0f);
        n.read("KnockdownUpForce", t.KnockdownUpForce, 0.0f, 20.0f);
        n.read("KnockbackForce", t.KnockbackForce, 0.0f, 20.0f);
        n.read("sightDistance", t.sightDistance, 0.0f, 100.0f);
        n.read("PickRandomAttack", t.PickRandomAttack);
        n.read("canDefendDuringAttack", t.canDefendDuringAttack);
        collect(n, [&] {
            const DataNode list = n.child("attacks");
            // An empty list is reported, while a move listed twice is accepted, since the
            // controller builds a single state for it.
            if (list.size() == 0) list.report(list.error("needs at least one attack"));
            for (const DataNode& a : list.items())
                t.attacks.push_back(attack(a));
        });
        return t;
    }

    Weapon pickup(const DataNode& n) {
        Weapon w;
        n.checkKnownFields(
            {"weaponName", "damage", "duration", "hitSFX", "useSound", "breakSound", "timesToUse"});
        n.read("weaponName", w.weaponName);
        // Damage, duration and hit sound go into the weapon's own damage object, with the same
        // limits as an enemy's attack.
        n.read("damage", w.damageObject.damage, 0, 1000);
        n.read("duration", w.damageObject.duration, 0.1f, 5.0f);
        sound(n, "hitSFX", w.damageObject.hitSFX);
        sound(n, "useSound", w.useSound);
        sound(n, "breakSound", w.breakSound);
        n.read("timesToUse", w.timesToUse, 1, 100);
        return w;
    }

    // Runs one section and turns a DataError it throws into a report on n. The rest of that
    // section is skipped, what it had already stored stays, and the caller carries on with the
    // next section.
    template <class F>
    static void collect(const DataNode& n, F&& f) {
        try {
            f();
        } catch (const engine::DataError& e) {
            n.report(e);
        }
    }

  private:
    // Held by reference, so the checks must outlive the reader; readEnemyRoster keeps the reader
    // local to the call.
    const FighterNameChecks& checks_;
};

}  // namespace

EnemyRoster readEnemyRoster(const engine::DataFile& file, const FighterNameChecks& checks) {
    Reader reader(checks);
    EnemyRoster roster;
    const DataNode root = file.root();
    root.checkKnownFields({"enemies", "pickups"});
    Reader::collect(root, [&] {
        const DataNode list = root.child("enemies");
        if (list.size() == 0) list.report(list.error("needs at least one enemy type"));
        std::set<std::string> names;
        for (const DataNode& n : list.items()) {
            EnemyType t = reader.type(n);
            // Names must be unique because find() returns the first match and the template name is
            // made from them. Empty names are left out here, or two nameless types would also be
            // reported as duplicates.
            if (!t.name.empty() && !names.insert(t.name).second)
                n.report(n.errorAt("name", "a second enemy type named \"" + t.name + "\""));
            roster.types.push_back(std::move(t));
        }
    });
    Reader::collect(root, [&] {
        const DataNode pickups = root.child("pickups");
        pickups.checkKnownFields({"knife", "stone"});
        // Knife and stone are collected separately, so an error thrown in the knife does not keep
        // the stone from being read.
        Reader::collect(pickups, [&] { roster.knife = reader.pickup(pickups.child("knife")); });
        Reader::collect(pickups, [&] { roster.stone = reader.pickup(pickups.child("stone")); });
    });
    // Entries with reported problems are in the roster by now, so this check must stay ahead of
    // the return.
    file.check();
    return roster;
}

EnemyRoster readEnemyRoster(std::string_view dataFileName, const FighterNameChecks& checks) {
    return readEnemyRoster(engine::DataReader::open(dataFileName), checks);
}
