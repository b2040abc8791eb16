#pragma once
// A JSON data file read whole, with the faults found while reading it. A loader walks it
// from root() or names a field by its path, and refuses the file when any fault was found:
//
//   DataFile f = DataReader::open("fighters.json");
//   for (DataNode fighter : f.root().child("fighters").items()) {
//       fighter.read("health", stats.health, 1.0f, 10000.0f);
//       ...
//   }
//   f.check();  // throws one DataError listing every fault
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/DataNode.h"

namespace engine {

class DataFile {
  public:
    DataFile(std::string displayName, nlohmann::json root);

    const std::string& name() const { return state_->file; }
    DataNode root() const;
    // The value at "fighters[2].attacks[3].damage"; throws when a step is missing or wrong.
    DataNode node(std::string_view path) const;
    template <class T>
    T require(std::string_view path) const {
        return node(path).as<T>();
    }
    template <class T>
    requires std::is_arithmetic_v<T> T require(std::string_view path, T lowest, T highest)
    const { return node(path).asInRange<T>(lowest, highest); }

    // Faults kept by collecting reads, in the order they were found.
    const std::vector<DataError>& errors() const { return state_->errors; }
    bool ok() const { return state_->errors.empty(); }
    // Throws a DataError for the first fault whose message also lists the others.
    void check() const;
    // Writes each fault to the log as an error; returns ok().
    bool report() const;

  private:
    std::shared_ptr<detail::DataFileState> state_;
};

}  // namespace engine
