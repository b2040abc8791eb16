#pragma once
// Reads the game's data files (JSON tables, XML language files) from the data root. A file
// that cannot be read or parsed throws a DataError naming it and, for a malformed one, the
// line and column where it goes wrong.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/resources/DataFile.h"
#include "engine/resources/XmlFile.h"

namespace engine {

class DataReader {
  public:
    // `name` is relative to the data root: "fighters.json", "lang/english.xml".
    static DataFile open(std::string_view name);
    static XmlFile openXml(std::string_view name);

    // The same for text in hand; `displayName` is how faults name it.
    static DataFile parse(std::string_view text, std::string displayName);
    static XmlFile parseXml(std::string_view text, std::string displayName);

    // The whole file; throws a DataError when it cannot be read, is not a regular file or is
    // larger than maxBytes.
    static std::string readFile(const std::filesystem::path& file, const std::string& displayName,
                                std::size_t maxBytes = kMaxFileBytes);

    // No data file of the game comes near these; a file beyond them is refused.
    static constexpr std::size_t kMaxFileBytes = 8 * 1024 * 1024;
    static constexpr std::size_t kMaxNesting = 64;  // lists and objects, or XML elements
};

// "line 3, column 7" for a byte offset into text.
std::string textPosition(std::string_view text, std::size_t offset);

}  // namespace engine
