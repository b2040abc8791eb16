/*
 * Owns the parsed JSON and its fault list through one shared state, and resolves textual field
 * paths by stepping from node to node. Faults that collecting reads leave in that state are what
 * check() throws and report() logs.
 */
#include "engine/resources/DataFile.h"

#include <cctype>

#include "engine/core/Log.h"

namespace engine {

DataFile::DataFile(std::string displayName, nlohmann::json root)
    : state_(std::make_shared<detail::DataFileState>()) {
    state_->file = std::move(displayName);
    state_->root = std::move(root);
}

DataNode DataFile::root() const {
    return DataNode(state_, &state_->root, "");
}

// For "fighters[2].damage" this calls child("fighters"), at(2), skips the dot and calls
// child("damage"). An empty path gives the root.
DataNode DataFile::node(std::string_view path) const {
    DataNode at = root();
    std::size_t i = 0;
    while (i < path.size()) {
        if (path[i] == '.') {
            ++i;
            continue;
        }
        if (path[i] == '[') {
            const std::size_t close = path.find(']', i);
            const std::string_view digits =
                path.substr(i + 1, close == std::string_view::npos ? 0 : close - i - 1);
            // Signs, spaces and an unclosed bracket are refused here, so std::stoul is handed
            // nothing but digits.
            if (close == std::string_view::npos || digits.empty() ||
                digits.find_first_not_of("0123456789") != std::string_view::npos) {
                throw DataError(name(), std::string(path), "is not a field path");
            }
            at = at.at(std::stoul(std::string(digits)));
            i = close + 1;
            continue;
        }
        const std::size_t end = path.find_first_of(".[", i);
        const std::string_view key =
            path.substr(i, end == std::string_view::npos ? path.npos : end - i);
        at = at.child(key);
        i = end == std::string_view::npos ? path.size() : end;
    }
    return at;
}

void DataFile::check() const {
    throwCollected(state_->errors);
}

bool DataFile::report() const {
    logCollected(state_->errors);
    return ok();
}

}  // namespace engine
