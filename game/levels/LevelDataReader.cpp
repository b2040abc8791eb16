/*
 * Turns the level data into a table of Waves_Info, checking counts, ranges and names on the way.
 * readLevelTable walks the entries, Reader::level builds each one with the help of levelType and
 * wave, and a last pass compares entry 0 with the other levels. Faults are reported on the node
 * they concern and reading goes on where it can, so one run gathers many of them; file.check at
 * the end refuses the file. The enemy names a wave may use come from gameLevelNameChecks, whose
 * result is passed in.
 */
#include "game/levels/LevelDataReader.h"

#include <array>
#include <utility>

#include "engine/resources/DataReader.h"
#include "game/enemies/EnemyDataReader.h"

namespace {

using engine::DataNode;

// The error text in levelType spells these names out by hand, so a new entry here needs the same
// change there.
constexpr std::array<std::pair<std::string_view, Level_Type>, 4> kLevelTypes = {{
    {"Fighting", Level_Type::Fighting},
    {"Shooting", Level_Type::Shooting},
    {"Sword", Level_Type::Sword},
    {"BaseBallBat", Level_Type::BaseBallBat},
}};

class Reader {
  public:
    explicit Reader(const LevelNameChecks& checks) : checks_(checks) {}

    Level_Type levelType(const DataNode& n) {
        std::string name;
        if (!n.read("levelType", name)) return Level_Type::Fighting;
        // An unknown name is reported and then treated as Fighting, which lets the rest of the
        // entry be checked as well.
        for (const auto& [text, type] : kLevelTypes)
            if (text == name) return type;
        n.report(
            n.errorAt("levelType",
                      "must be \"Fighting\", \"Shooting\", \"Sword\" or \"BaseBallBat\", got \"" +
                          name + "\""));
        return Level_Type::Fighting;
    }

    EnemyWave wave(const DataNode& n) {
        EnemyWave w;
        n.checkKnownFields({"WaveName", "NumOfEnemies_In_Wave", "enemies"});
        if (n.read("WaveName", w.WaveName) && w.WaveName.empty())
            n.report(n.errorAt("WaveName", "must not be empty"));
        n.read("NumOfEnemies_In_Wave", w.NumOfEnemies_In_Wave, 1, kMostEnemiesInWave);
        std::vector<std::string> types;
        if (!n.read("enemies", types)) return w;
        if (types.empty()) n.report(n.errorAt("enemies", "needs at least one enemy type"));
        // Each unknown name is reported at its own index and skipped. Repeats are kept on purpose,
        // since they weight the random pick.
        for (std::size_t i = 0; i < types.size(); ++i) {
            auto found = checks_.enemyTemplates.find(types[i]);
            if (found == checks_.enemyTemplates.end()) {
                n.report(n.child("enemies").at(i).error(
                    "names no enemy type of the enemies' file: \"" + types[i] + "\""));
                continue;
            }
            // The wave stores the template's name, not the type name written in the file.
            w.EnemyTypes.push_back(found->second);
        }
        return w;
    }

    Waves_Info level(const DataNode& n, int index) {
        Waves_Info info;
        n.checkKnownFields({"level", "levelType", "NumOf_MaxAttackers", "walkedByAreas", "Waves"});
        int number = -1;
        if (n.read("level", number) && number != index)
            n.report(n.errorAt("level", "must be " + std::to_string(index) +
                                            ", the entries are numbered in order from 0"));
        info.levelType = levelType(n);
        // Read before the waves, because each wave's size is compared with it below.
        n.read("NumOf_MaxAttackers", info.NumOf_MaxAttackers, 1, kLargestBatch);
        n.readOptional("walkedByAreas", info.walkedByAreas);
        // This try keeps a broken Waves list inside its own entry: the error is recorded and the
        // later levels are still read.
        try {
            DataNode list = n.child("Waves");
            std::vector<DataNode> items = list.items();
            if (items.empty() || items.size() > static_cast<std::size_t>(kMostWaves))
                n.report(list.error("must hold 1 to " + std::to_string(kMostWaves) +
                                    " waves, got " + std::to_string(items.size())));
            for (const DataNode& item : items) {
                EnemyWave w = wave(item);
                // A batch larger than the wave would spawn enemies the wave never counts.
                if (w.NumOfEnemies_In_Wave > 0 && w.NumOfEnemies_In_Wave < info.NumOf_MaxAttackers)
                    item.report(item.errorAt("NumOfEnemies_In_Wave",
                                             "is smaller than the level's NumOf_MaxAttackers (" +
                                                 std::to_string(info.NumOf_MaxAttackers) + ")"));
                info.Waves.push_back(std::move(w));
            }
        } catch (const engine::DataError& e) {
            n.report(e);
        }
        return info;
    }

  private:
    // Held by reference, so the checks must outlive the Reader.
    const LevelNameChecks& checks_;
};

}  // namespace

std::vector<Waves_Info> readLevelTable(const engine::DataFile& file,
                                       const LevelNameChecks& checks) {
    std::vector<Waves_Info> table;
    Reader reader(checks);
    DataNode root = file.root();
    try {
        root.checkKnownFields({"levels"});
        DataNode list = root.child("levels");
        std::vector<DataNode> items = list.items();
        // A wrong count does not stop the reading; the entries that are there still get their own
        // checks.
        if (items.size() != static_cast<std::size_t>(kLevelTableEntries))
            root.report(list.error("must hold the entries 0 to " +
                                   std::to_string(kLevelTableEntries - 1) + ", got " +
                                   std::to_string(items.size()) + " entries"));
        for (std::size_t i = 0; i < items.size(); ++i)
            table.push_back(reader.level(items[i], static_cast<int>(i)));
        // Entry 0 opens the first wave of every level.
        if (!table.empty()) {
            const int opening = table[0].NumOf_MaxAttackers;
            // Starts at 1 because level has already compared entry 0's waves with this same
            // number. If entry 0 opens with 3, a level whose first wave holds 2 is reported, even
            // when that level's own batch is 1.
            for (std::size_t i = 1; i < table.size(); ++i) {
                if (table[i].Waves.empty() || table[i].Waves[0].NumOfEnemies_In_Wave <= 0 ||
                    table[i].Waves[0].NumOfEnemies_In_Wave >= opening)
                    continue;
                // The table gets one entry per item, so the same index means the same level in
                // both lists.
                DataNode first = items[i].child("Waves").at(0);
                first.report(
                    first.errorAt("NumOfEnemies_In_Wave",
                                  "is smaller than the batch entry 0 opens every level with (" +
                                      std::to_string(opening) + ")"));
            }
        }
    } catch (const engine::DataError& e) {
        root.report(e);
    }
    // Throws if anything was reported above, so a table is returned only for a file without
    // faults.
    file.check();
    return table;
}

std::vector<Waves_Info> readLevelTable(std::string_view dataFileName,
                                       const LevelNameChecks& checks) {
    return readLevelTable(engine::DataReader::open(dataFileName), checks);
}

// Reads the enemies' file on each call, so one result is best shared between reads. Should a type
// name occur twice, emplace keeps the first.
LevelNameChecks gameLevelNameChecks() {
    LevelNameChecks checks;
    for (const EnemyType& t : readEnemyRoster(kEnemiesDataFile, FighterNameChecks{}).types)
        checks.enemyTemplates.emplace(t.name, enemyTemplateName(t));
    return checks;
}
