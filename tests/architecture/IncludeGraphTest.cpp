/*
 * Holds the repository to its documented folder rules, then proves the checks themselves on small
 * planted inputs. The tests over the real tree list paths through house::trackedFiles, load the
 * sources and turn each line the checks return into a test failure. The planted includes are
 * judged by the same documented table, so editing a row in docs/architecture.md can change what
 * they should report. The last two tests use made-up paths and tables and do not depend on the
 * tree.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/architecture/IncludeRules.h"

namespace {

using house::SourceFile;

const std::filesystem::path kRoot = KESTRAVA_SOURCE_DIR;

// A file that cannot be opened reads as an empty string, not as an error. For the table document
// that surfaces later as the missing-section fault.
std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The table as docs/architecture.md has it, read once.
const house::IncludeTable& documentedTable() {
    // The lambda runs on the first call only, so a fault in the document fails whichever test asks
    // for the table first; later callers get the same table without a second report.
    static const house::IncludeTable table = [] {
        std::vector<std::string> faults;
        house::IncludeTable t =
            house::readIncludeTable(readText(kRoot / "docs/architecture.md"), faults);
        for (const std::string& f : faults)
            ADD_FAILURE() << "docs/architecture.md: " << f;
        return t;
    }();
    return table;
}

std::set<std::string> trackedSet() {
    const std::vector<std::string> files = house::trackedFiles(kRoot);
    return {files.begin(), files.end()};
}

// Gathers path and text of each source, then checks them in one call, with the tracked set
// deciding which includes count as ours.
TEST(IncludeGraph, EveryTrackedSourceFollowsTheDocumentedTable) {
    const std::set<std::string> tracked = trackedSet();
    std::vector<SourceFile> sources;
    for (const std::string& path : tracked) {
        // Git lists what is in its index, so a file deleted from the working tree but not yet
        // staged is still named. Skipping it avoids judging an empty text.
        if (!house::isSourcePath(path) || !std::filesystem::exists(kRoot / path)) continue;
        sources.push_back({path, readText(kRoot / path)});
    }
    // Without this floor, a wrong root or an empty listing would leave nothing to check and the
    // test would pass. ASSERT stops here, before the checks run on too little.
    ASSERT_GT(sources.size(), 100u) << "the tree was not found at " << kRoot;
    for (const std::string& broken : house::checkIncludes(documentedTable(), sources, tracked))
        ADD_FAILURE() << broken;
}

TEST(IncludeGraph, NoTwoTrackedPathsAreEqualIgnoringCase) {
    const std::vector<std::string> files = house::trackedFiles(kRoot);
    for (const std::string& broken : house::checkCaseCollisions(files))
        ADD_FAILURE() << broken;
}

// Files planted into the real tree's table: each case names the fault the check must report
// (a piece of its message), or nothing for an include the table allows.
TEST(IncludeGraph, PlantedIncludesAreJudgedByTheirRows) {
    struct Case {
        const char* path;
        const char* line;
        const char* fault;  // empty: allowed
    };
    // The rows cover both directions of a pair where order matters: enemies may include combat,
    // but combat may not include enemies, because combat stands earlier in layer 3. The messages
    // quote layer numbers, so renumbering the document means updating them here.
    const Case cases[] = {
        {"engine/core/Planted.h", "#include \"combat/PlayerCombat.h\"",
         "engine/core (layer 1) may not include combat (layer 3)"},
        {"engine/core/Planted.h", "#include \"engine/script/Arg.h\"", ""},
        {"engine/script/Planted.h", "#include \"engine/core/World.h\"",
         "engine/script may not include engine/core: in layer 1"},
        {"platform/window/Planted.cpp", "#include \"engine/core/World.h\"", ""},
        {"platform/window/Planted.cpp", "#include \"platform/net/CurlWebClient.h\"",
         "platform/window may not include platform/net"},
        {"platform/window/Planted.cpp", "#include \"combat/PlayerCombat.h\"",
         "platform/window (layer 2) may not include combat (layer 3)"},
        {"combat/Planted.cpp", "#include \"enemies/EnemyManager.h\"",
         "combat may not include enemies: in layer 3"},
        {"enemies/Planted.cpp", "#include \"combat/PlayerCombat.h\"", ""},
        {"combat/Planted.cpp", "#include \"arena/Weapon.h\"", ""},
        {"combat/Planted.cpp", "#include \"platform/window/WindowApp.h\"",
         "combat (layer 3) may not include platform/window (layer 2)"},
        {"combat/Planted.cpp", "#  include <SDL.h>", "may be included only in platform/*"},
        {"engine/render/Planted.cpp", "#include <GL/gl.h>", "may be included only in platform/*"},
        {"engine/net/Planted.cpp", "#include <curl/curl.h>", "may be included only in platform/*"},
        {"platform/net/Planted.cpp", "#include <curl/curl.h>", ""},
        {"tests/platform/window/Planted.cpp", "#include <SDL2/SDL.h>", ""},
        {"level/Planted.cpp", "#include \"game/scenes/GameScenes.h\"",
         "level (layer 3) may not include game/scenes (layer 4)"},
        {"game/scenes/Planted.cpp", "#include \"level/GameManager.h\"", ""},
        {"game/rigs/Planted.cpp", "#include \"game/scenes/GameScenes.h\"",
         "game/rigs may not include game/scenes"},
        {"game/scenes/Planted.cpp", "#include \"autoplay/FightAutoplay.h\"",
         "game/scenes (layer 4) may not include autoplay (layer 5)"},
        {"autoplay/Planted.cpp", "#include \"app/Game.h\"",
         "autoplay (layer 5) may not include app (layer 6)"},
        {"app/Planted.cpp", "#include \"autoplay/FightAutoplay.h\"", ""},
        {"app/Planted.cpp", "#include \"Game.h\"", "include by the path from the repository root"},
        {"combat/Planted.cpp", "#include \"tests/combat/FightScene.h\"",
         "tests/ is test and benchmark code"},
        {"tests/combat/Planted.cpp", "#include \"app/Game.h\"", ""},
        {"nowhere/Planted.cpp", "#include <vector>", "its folder has no row"},
        {"combat/Planted.cpp", "// #include \"enemies/EnemyManager.h\"", ""},
    };
    // An include is judged by layer only if its target is tracked. Adding these two paths keeps
    // their cases meaningful whatever the listing holds: without app/Game.h, the "Game.h" case
    // would pass as an outside header and report nothing.
    std::set<std::string> tracked = trackedSet();
    for (const std::string& planted : {"level/GameManager.h", "app/Game.h"})
        tracked.insert(planted);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + ": " + c.line);
        const std::vector<SourceFile> files = {
            {c.path, "#pragma once\n// planted\n" + std::string(c.line) + "\n"}};
        const std::vector<std::string> broken =
            house::checkIncludes(documentedTable(), files, tracked);
        if (std::string(c.fault).empty()) {
            EXPECT_TRUE(broken.empty()) << (broken.empty() ? "" : broken.front());
            continue;
        }
        // Exactly one fault, so a case cannot pass on the right message while a second, unexpected
        // one goes unseen. It also guards the broken[0] reads; a failure here ends the whole test,
        // leaving later cases unrun.
        ASSERT_EQ(broken.size(), 1u);
        EXPECT_NE(broken[0].find(c.fault), std::string::npos) << broken[0];
        // A file whose folder has no row is reported before its lines are read, so that message
        // carries no line number and is left out of this check.
        if (std::string(c.path).find("nowhere") == std::string::npos)
            EXPECT_EQ(broken[0].rfind(std::string(c.path) + ":3: ", 0), 0u)
                << "names the file and the line: " << broken[0];
    }
}

TEST(IncludeGraph, PathsThatDifferOnlyInCaseCollideAsFilesAndAsFolders) {
    struct Case {
        std::vector<std::string> paths;
        const char* collision;  // empty: none
    };
    // Paths are compared in byte order, where capitals sort first, so the capitalised spelling
    // comes first in the message. In the second case the folders collide although the file names
    // differ; "Game and game" precedes the "Game/scenes" pair because a folder sorts before what
    // it holds.
    const Case cases[] = {
        {{"combat/UNITSTATE.h", "combat/UnitState.h"}, "combat/UNITSTATE.h and combat/UnitState.h"},
        {{"Game/scenes/A.h", "game/scenes/B.h"}, "Game and game"},
        {{"combat/UnitStates.h", "combat/UnitState.h", "arena/UNITSTATE.h"}, ""},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> broken = house::checkCaseCollisions(c.paths);
        if (std::string(c.collision).empty()) {
            // The message is built only when the expectation fails, and then broken has a front
            // element.
            EXPECT_TRUE(broken.empty()) << broken.front();
            continue;
        }
        ASSERT_FALSE(broken.empty()) << c.collision;
        EXPECT_NE(broken[0].find(c.collision), std::string::npos) << broken[0];
    }
}

TEST(IncludeGraph, ATableThatRunsBothWaysOrNamesAFolderTwiceIsRefused) {
    struct Case {
        const char* rows;
        const char* fault;
    };
    // Each table has a single fault. In the first, layer 2 lists layers 1 and 2, and only the 2 is
    // refused, since a layer must list strictly lower ones.
    const Case cases[] = {
        {"| 1 | `a` | the folders before it in its own layer |\n| 2 | `b` | layers 1 and 2 |\n",
         "layer 2 may include layer 2"},
        {"| 1 | `a` | |\n| 2 | `b` | layer 3 |\n| 3 | `c` | layer 1 |\n",
         "layer 2 may include layer 3"},
        {"| 1 | `a` `b` | |\n| 2 | `b` | layer 1 |\n", "folder b is listed twice"},
        {"no table at all\n", "no layer rows"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> faults;
        // The row under "## Next" is bait: if reading ran past the section, layer 9 allowing layer
        // 12 would add a fault to the first three cases and hide the "no layer rows" fault of the
        // last.
        house::readIncludeTable("# x\n## Which folder may include which\n" + std::string(c.rows) +
                                    "## Next\n| 9 | `z` | layer 12 |\n",
                                faults);
        ASSERT_EQ(faults.size(), 1u) << c.rows;
        EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
    }
}

}  // namespace
