/*
 * Keeps one data folder for the process and builds file paths and display names from data file
 * names. path() works the default out on first use and keeps it in the shared optional; set()
 * replaces it and reset() empties it, both raising the generation. file() starts from path(), so
 * its answer follows the root of the moment.
 */
#include "engine/resources/DataRoot.h"

#include <cstdlib>
#include <optional>
#include <system_error>

namespace engine {
namespace {

std::optional<std::filesystem::path>& chosen() {
    static std::optional<std::filesystem::path> root;
    return root;
}

std::uint64_t g_generation = 0;

std::filesystem::path executableFolder() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return std::filesystem::current_path(ec);
    return exe.parent_path();
}

}  // namespace

std::filesystem::path DataRoot::defaultPath() {
    // An empty variable counts as unset; a filled one is taken without checking that the folder
    // exists.
    if (const char* env = std::getenv("KESTRAVA_DATA_DIR"); env && *env) return env;
#ifdef KESTRAVA_SOURCE_DATA_DIR
    std::error_code ec;
    if (std::filesystem::is_directory(KESTRAVA_SOURCE_DATA_DIR, ec))
        return KESTRAVA_SOURCE_DATA_DIR;
#endif
    return executableFolder() / "data";
}

const std::filesystem::path& DataRoot::path() {
    std::optional<std::filesystem::path>& root = chosen();
    if (!root) root = defaultPath();
    return *root;
}

void DataRoot::set(std::filesystem::path root) {
    chosen() = std::move(root);
    ++g_generation;
}

void DataRoot::reset() {
    chosen().reset();
    ++g_generation;
}

std::uint64_t DataRoot::generation() {
    return g_generation;
}

// An absolute name replaces the root altogether, as operator/ does with paths.
std::filesystem::path DataRoot::file(std::string_view name) {
    return path() / std::filesystem::path(name);
}

std::string DataRoot::displayName(std::string_view name) {
    const std::filesystem::path p(name);
    if (p.is_absolute()) return p.generic_string();
    return "data/" + p.generic_string();
}

}  // namespace engine
