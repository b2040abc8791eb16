#pragma once
// The one-way folder graph as docs/architecture.md writes it, and the checks that hold every
// tracked source to it. The table is read from the document, so the document and the check
// cannot drift apart.
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace house {

struct LayerRow {
    int layer = 0;
    std::vector<std::string> folders;  // lowest first
    std::set<int> mayInclude;          // other layers
    bool earlierInOwnLayer = false;    // the folders before it in its own layer
};

struct OutsideRule {
    std::vector<std::string> headers;  // patterns, `*` matches anything
    std::vector<std::string> places;   // path patterns where they may be included
};

struct IncludeTable {
    std::vector<LayerRow> layers;
    std::vector<OutsideRule> outside;
};

// Reads the tables under "## Which folder may include which". Faults of the table itself (no
// rows, a folder listed twice, a layer allowed to include its own or a higher layer) go to
// `faults`.
IncludeTable readIncludeTable(std::string_view markdown, std::vector<std::string>& faults);

struct SourceFile {
    std::string path;  // from the repository root, with '/'
    std::string text;
};

// One line per include that breaks the table: "file:line: #include ...: the rule broken".
// `tracked` holds every tracked path, to tell our headers from outside ones.
std::vector<std::string> checkIncludes(const IncludeTable& table,
                                       const std::vector<SourceFile>& sources,
                                       const std::set<std::string>& tracked);

// One line per pair of tracked paths (files or folders) equal ignoring case.
std::vector<std::string> checkCaseCollisions(const std::vector<std::string>& paths);

// The repository's tracked files (git ls-files), or a walk of the tree without build output
// when git or the repository is missing.
std::vector<std::string> trackedFiles(const std::filesystem::path& root);

bool isSourcePath(std::string_view path);

}  // namespace house
