/*
 * Turns the folder table in the architecture document into layer rows and outside-header rules,
 * and judges includes and path spellings against them. readIncludeTable parses the markdown;
 * checkIncludes then finds the row of the including file and, for a tracked target, the row of the
 * target, and lets ruleBroken compare the two. Targets that are not tracked are tested against the
 * outside-header patterns instead. Problems come back as text lines, so the caller decides what
 * fails. trackedFiles supplies the paths that tell our headers from outside ones.
 */
#include "tests/architecture/IncludeRules.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>

namespace house {
namespace {

constexpr std::string_view kSection = "## Which folder may include which";
// Folders on top of everything: they may include any folder of ours.
const std::vector<std::string> kTopFolders = {"tests", "bench", "fuzz"};

// Expects a line that starts with '|', which is why the scan begins at 1. Text after the last '|'
// is dropped and cells keep their spaces: "| 1 | `a` | |" gives " 1 ", " `a` " and " ".
std::vector<std::string> cellsOf(std::string_view line) {
    std::vector<std::string> cells;
    std::string cell;
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (line[i] == '|') {
            cells.push_back(cell);
            cell.clear();
        } else {
            cell += line[i];
        }
    }
    return cells;
}

// Only names in backticks count, so a cell may carry prose around them; a cell without any gives
// an empty list.
std::vector<std::string> backticked(const std::string& cell) {
    std::vector<std::string> out;
    static const std::regex tick("`([^`]+)`");
    for (std::sregex_iterator it(cell.begin(), cell.end(), tick), end; it != end; ++it)
        out.push_back((*it)[1]);
    return out;
}

std::string lower(std::string_view s) {
    std::string out(s);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// `*` matches any run of characters, '/' included.
bool globMatches(std::string_view pattern, std::string_view text) {
    if (pattern.empty()) return text.empty();
    if (pattern[0] == '*') {
        for (std::size_t i = 0; i <= text.size(); ++i)
            if (globMatches(pattern.substr(1), text.substr(i))) return true;
        return false;
    }
    return !text.empty() && pattern[0] == text[0] && globMatches(pattern.substr(1), text.substr(1));
}

// The slash test keeps "engine/core" from claiming "engine/corelib/A.h". The size test comes first
// so that the index is in range; a folder does not lie under itself.
bool underFolder(std::string_view path, std::string_view folder) {
    return path.size() > folder.size() && path.substr(0, folder.size()) == folder &&
           path[folder.size()] == '/';
}

// `row` points into the table's layers, so a Place must not outlive the table or a change to that
// vector. It is null exactly when `top` is set.
struct Place {
    const LayerRow* row = nullptr;
    int position = 0;  // within its layer
    std::string folder;
    bool top = false;
};

// The table row of the folder a path lies in: the longest folder that holds it.
std::optional<Place> placeOf(const IncludeTable& table, std::string_view path) {
    std::optional<Place> best;
    for (const LayerRow& row : table.layers) {
        for (std::size_t i = 0; i < row.folders.size(); ++i) {
            const std::string& f = row.folders[i];
            if (underFolder(path, f) && (!best || f.size() > best->folder.size()))
                best = Place{&row, static_cast<int>(i), f, false};
        }
    }
    if (best) return best;
    for (const std::string& f : kTopFolders)
        if (underFolder(path, f)) return Place{nullptr, 0, f, true};
    return std::nullopt;
}

std::string dirOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

// Folds "a/./b" and "a/x/../b" so a relative include can be looked up.
std::string normalised(const std::string& path) {
    std::vector<std::string> parts;
    std::stringstream in(path);
    std::string part;
    while (std::getline(in, part, '/')) {
        if (part.empty() || part == ".") continue;
        if (part == ".." && !parts.empty()) {
            parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    std::string out;
    for (const std::string& p : parts)
        out += (out.empty() ? "" : "/") + p;
    return out;
}

// For layers 1 and 2 plus earlier folders this gives "layer 1, 2, earlier folders of its layer";
// the set keeps the numbers ascending.
std::string allowedText(const LayerRow& row) {
    std::string out;
    for (int l : row.mayInclude)
        out += (out.empty() ? "layer " : ", ") + std::to_string(l);
    if (row.earlierInOwnLayer)
        out += (out.empty() ? "" : ", ") + std::string("earlier folders of its layer");
    return out.empty() ? "nothing else of ours" : out;
}

// Empty when `from` may include `to`, else the rule it breaks.
std::string ruleBroken(const Place& from, const Place& to) {
    // The order of these two lines protects the dereferences below: once neither side is a top
    // folder, both rows are non-null.
    if (from.folder == to.folder || from.top) return {};
    if (to.top) return to.folder + "/ is test and benchmark code: no shipped folder includes it";
    const LayerRow& a = *from.row;
    const LayerRow& b = *to.row;
    // Within one layer the listed order decides, not mayInclude. If a row lists `a` `b` and allows
    // earlier folders, b (position 1) may include a (position 0), but not the reverse.
    if (a.layer == b.layer) {
        if (a.earlierInOwnLayer && to.position < from.position) return {};
        return from.folder + " may not include " + to.folder + ": in layer " +
               std::to_string(a.layer) + " a folder includes only the folders before it";
    }
    if (a.mayInclude.count(b.layer)) return {};
    return from.folder + " (layer " + std::to_string(a.layer) + ") may not include " + to.folder +
           " (layer " + std::to_string(b.layer) + "); it may include " + allowedText(a);
}

}  // namespace

// Compares case-sensitively, so "A.H" is no source. The strict size test keeps the subtraction
// from wrapping and rejects a path that is only an extension.
bool isSourcePath(std::string_view path) {
    for (std::string_view ext : {".h", ".hpp", ".cpp", ".cc", ".c", ".inl", ".mm"}) {
        if (path.size() > ext.size() && path.substr(path.size() - ext.size()) == ext) return true;
    }
    return false;
}

IncludeTable readIncludeTable(std::string_view markdown, std::vector<std::string>& faults) {
    IncludeTable table;
    const std::size_t start = markdown.find(kSection);
    if (start == std::string_view::npos) {
        // Returns at once, so a missing section is reported alone, without the "no layer rows"
        // fault too.
        faults.push_back("no section \"" + std::string(kSection) + "\"");
        return table;
    }
    std::string_view rest = markdown.substr(start + kSection.size());
    // The section ends at the next second-level heading; "### " headings stay inside it. With no
    // later heading, find returns npos and the rest of the document is kept.
    rest = rest.substr(0, rest.find("\n## "));
    std::istringstream lines{std::string(rest)};
    std::string line;
    bool outsideTable = false;
    static const std::regex number("[0-9]+");
    while (std::getline(lines, line)) {
        if (line.rfind("|", 0) != 0) continue;
        const std::vector<std::string> cells = cellsOf(line);
        if (cells.size() < 2) continue;
        // Stays set for the rest of the section: rows after this heading are read as outside
        // rules, so the layer table has to come first.
        if (cells[0].find("Outside headers") != std::string::npos) outsideTable = true;
        if (outsideTable) {
            OutsideRule rule{backticked(cells[0]), backticked(cells[1])};
            // The heading and the dashed separator normally have no backticked names, and drop out
            // here.
            if (!rule.headers.empty()) table.outside.push_back(rule);
            continue;
        }
        if (cells.size() < 3) continue;
        const std::string layerCell = std::regex_replace(cells[0], std::regex("\\s"), "");
        // Skips the layer table's own heading and separator, whose first cell is not a number.
        if (layerCell.empty() || !std::all_of(layerCell.begin(), layerCell.end(), ::isdigit))
            continue;
        LayerRow row;
        row.layer = std::stoi(layerCell);
        row.folders = backticked(cells[1]);
        const std::string& may = cells[2];
        // Each run of digits counts as one layer, and ranges are not expanded: "layers 1 and 2"
        // gives {1, 2}, but "layers 1-3" would give {1, 3}. Any other number in this cell would be
        // taken for a layer too.
        for (std::sregex_iterator it(may.begin(), may.end(), number), end; it != end; ++it)
            row.mayInclude.insert(std::stoi(it->str()));
        // Depends on the words "own layer" in the document; rewording that cell would withdraw the
        // permission.
        row.earlierInOwnLayer = may.find("own layer") != std::string::npos;
        // A bad row is reported but still kept, so callers should look at `faults` before relying
        // on the table.
        for (int l : row.mayInclude) {
            if (l >= row.layer)
                faults.push_back("layer " + layerCell + " may include layer " + std::to_string(l) +
                                 ": the table must run one way, lower layers only");
        }
        table.layers.push_back(row);
    }
    // One set spans the rows, so a repeat is caught within a row as well as across two. A folder
    // listed three times gives two faults.
    std::set<std::string> seen;
    for (const LayerRow& row : table.layers) {
        for (const std::string& f : row.folders)
            if (!seen.insert(f).second) faults.push_back("folder " + f + " is listed twice");
    }
    if (table.layers.empty()) faults.push_back("the include table has no layer rows");
    return table;
}

std::vector<std::string> checkIncludes(const IncludeTable& table,
                                       const std::vector<SourceFile>& sources,
                                       const std::set<std::string>& tracked) {
    std::vector<std::string> broken;
    // Group 1 is the opening mark, group 2 the path. The anchor lets "#  include" through and
    // leaves out a "//" line, but an include at the start of a line inside a block comment still
    // counts.
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    for (const SourceFile& file : sources) {
        const std::optional<Place> from = placeOf(table, file.path);
        // One report for the file, without a line number, and its includes are not looked at.
        if (!from) {
            broken.push_back(file.path + ": its folder has no row in the include table");
            continue;
        }
        std::istringstream lines(file.text);
        std::string line;
        int number = 0;
        while (std::getline(lines, line)) {
            ++number;
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string target = m[2];
            const std::string where = file.path + ":" + std::to_string(number) + ": #include " +
                                      m[1].str() + target + (m[1] == "<" ? ">" : "\"") + ": ";
            // Tracked targets go on to the layer rules even when written in angle brackets.
            if (!tracked.count(target)) {
                const std::string relative = normalised(dirOf(file.path) + "/" + target);
                // "Game.h" in app/Planted.cpp resolves to the tracked app/Game.h and is refused
                // even though the folder rules allow it. Only quoted includes are tried this way.
                if (m[1] == "\"" && tracked.count(relative)) {
                    broken.push_back(where + "include by the path from the repository root (\"" +
                                     relative + "\")");
                    continue;
                }
                // A header no pattern matches, such as <vector>, passes silently. Rules are judged
                // separately, so a header caught by two of them must satisfy both and can be
                // reported twice.
                for (const OutsideRule& rule : table.outside) {
                    const bool outside =
                        std::any_of(rule.headers.begin(), rule.headers.end(),
                                    [&](const std::string& h) { return globMatches(h, target); });
                    const bool allowed = std::any_of(
                        rule.places.begin(), rule.places.end(),
                        [&](const std::string& p) { return globMatches(p, file.path); });
                    if (outside && !allowed) {
                        std::string places;
                        for (const std::string& p : rule.places)
                            places += (places.empty() ? "" : " ") + p;
                        broken.push_back(where + "this header may be included only in " + places);
                    }
                }
                continue;
            }
            const std::optional<Place> to = placeOf(table, target);
            if (!to) {
                broken.push_back(where + "its folder has no row in the include table");
                continue;
            }
            const std::string rule = ruleBroken(*from, *to);
            if (!rule.empty()) broken.push_back(where + rule);
        }
    }
    return broken;
}

std::vector<std::string> checkCaseCollisions(const std::vector<std::string>& paths) {
    // Every file and every folder above it: "Game/x.h" and "game/y.h" collide as folders.
    std::set<std::string> all;
    for (const std::string& p : paths) {
        all.insert(p);
        for (std::size_t slash = p.find('/'); slash != std::string::npos;
             slash = p.find('/', slash + 1))
            all.insert(p.substr(0, slash));
    }
    std::map<std::string, std::string> byLower;
    std::vector<std::string> broken;
    for (const std::string& p : all) {
        // emplace leaves an existing entry alone, so with three spellings of one path the second
        // and third are both reported against the first.
        auto [it, fresh] = byLower.emplace(lower(p), p);
        if (!fresh)
            broken.push_back(it->second + " and " + p +
                             " are one path on a file system that ignores case");
    }
    return broken;
}

std::vector<std::string> trackedFiles(const std::filesystem::path& root) {
    std::vector<std::string> files;
    // With -z git ends each path with a zero byte and does not quote unusual names, so spaces,
    // newlines and non-ASCII bytes arrive unchanged.
    const std::string command = "git -C \"" + root.string() + "\" ls-files -z 2>/dev/null";
    if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
        std::string current;
        // `c` must be an int: in a char, the byte 0xFF could be mistaken for EOF.
        for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) {
            if (c == '\0') {
                files.push_back(current);
                current.clear();
            } else {
                current += static_cast<char>(c);
            }
        }
        const int status = ::pclose(pipe);
        // The exit status is known only after pclose. A failed run or an empty list falls through
        // to the walk, and a partial list is discarded.
        if (status == 0 && !files.empty()) return files;
        files.clear();
    }
    // No git here (a source archive): walk the tree, leaving out build output and hidden folders.
    namespace fs = std::filesystem;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it) {
        const std::string name = it->path().filename().string();
        // Matches by prefix and for directories only: "build-debug" is skipped with all it holds,
        // while a file named "build.sh" is kept.
        if (it->is_directory() && (name.rfind("build", 0) == 0 || name.rfind(".", 0) == 0)) {
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file()) files.push_back(fs::relative(it->path(), root).generic_string());
    }
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace house
