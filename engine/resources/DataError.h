#pragma once
// A fault in a data file, naming the file and the field:
//   "data/fighters.json: fighters[1].damage: expected a number, got a string"
// A fault in the file as a whole (unreadable, malformed) has no field.
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

struct DataError : std::runtime_error {
    DataError(std::string file, std::string field, std::string message);

    std::string file;
    std::string field;
    std::string message;
};

// The faults a reader collected: thrown as one error (the first, with the others on the
// following lines), or each written to the log. Nothing happens when there are none.
void throwCollected(const std::vector<DataError>& errors);
void logCollected(const std::vector<DataError>& errors);

}  // namespace engine
