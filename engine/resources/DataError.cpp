/*
 * Builds the what() text out of file, field and message, and turns a list of faults into one throw
 * or a log line each.
 */
#include "engine/resources/DataError.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string describe(const std::string& file, const std::string& field,
                     const std::string& message) {
    std::string text = file + ": ";
    if (!field.empty()) text += field + ": ";
    return text + message;
}

}  // namespace

// The base is initialised before the members, so describe() reads the strings before they are
// moved from.
DataError::DataError(std::string file_, std::string field_, std::string message_)
    : std::runtime_error(describe(file_, field_, message_)),
      file(std::move(file_)),
      field(std::move(field_)),
      message(std::move(message_)) {}

void throwCollected(const std::vector<DataError>& errors) {
    if (errors.empty()) return;
    const DataError& first = errors.front();
    // Taken bare, because the constructor puts file and field in front again.
    std::string message = first.message;
    for (std::size_t i = 1; i < errors.size(); ++i)
        message += "\n" + std::string(errors[i].what());
    throw DataError(first.file, first.field, message);
}

void logCollected(const std::vector<DataError>& errors) {
    for (const DataError& e : errors)
        Log::error(e.what());
}

}  // namespace engine
