/*
 * Renames a file to a free, timestamped name beside it, then gives its companion files the same
 * new stem. The free name is settled before anything moves. The main file goes first, so a failure
 * there leaves the whole set in place; a failure later comes back as `moved` together with an
 * error.
 */
#include "engine/storage/BrokenFileMover.h"

#include <array>
#include <ctime>

namespace engine {
namespace {

constexpr std::array<const char*, 3> kCompanionSuffixes{"-wal", "-shm", "-journal"};

std::string localTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Appends to the whole name and keeps the extension: "a.db" with "-wal" gives "a.db-wal".
std::filesystem::path withSuffix(const std::filesystem::path& file, const std::string& suffix) {
    return std::filesystem::path(file.native() + suffix);
}

// A name is free only if its companion names are too, because rename would replace a file already
// there. symlink_status looks at the link itself, so a dangling link also counts as taken.
bool anyExists(const std::filesystem::path& target) {
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(target, ec))) return true;
    for (const char* suffix : kCompanionSuffixes) {
        if (std::filesystem::exists(
                std::filesystem::symlink_status(withSuffix(target, suffix), ec))) {
            return true;
        }
    }
    return false;
}

}  // namespace

MovedAside moveAsideBrokenFile(const std::filesystem::path& file) {
    MovedAside result;
    const std::string base = file.native() + ".corrupt-" + localTimestamp();
    result.to = base;
    for (int n = 2; anyExists(result.to); ++n)
        result.to = base + "-" + std::to_string(n);

    std::error_code ec;
    std::filesystem::rename(file, result.to, ec);
    if (ec) {
        result.error = ec.message();
        return result;
    }
    result.moved = true;
    for (const char* suffix : kCompanionSuffixes) {
        const auto companion = withSuffix(file, suffix);
        if (!std::filesystem::exists(std::filesystem::symlink_status(companion, ec))) continue;
        std::filesystem::rename(companion, withSuffix(result.to, suffix), ec);
        if (ec) {
            result.error = "could not move " + companion.string() + ": " + ec.message();
            return result;
        }
    }
    return result;
}

}  // namespace engine
