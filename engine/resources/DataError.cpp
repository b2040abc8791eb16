#include "engine/resources/DataError.h"

namespace engine {
namespace {

std::string describe(const std::string& file, const std::string& field,
                     const std::string& message) {
    std::string text = file + ": ";
    if (!field.empty()) text += field + ": ";
    return text + message;
}

}  // namespace

DataError::DataError(std::string file_, std::string field_, std::string message_)
    : std::runtime_error(describe(file_, field_, message_)),
      file(std::move(file_)),
      field(std::move(field_)),
      message(std::move(message_)) {}

}  // namespace engine
