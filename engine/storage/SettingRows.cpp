/*
 * Turns one row of a prepared statement into a SettingEntry, or into a sentence saying why it
 * cannot. The key is checked first because the later messages name it, then the type code, then
 * just the value column which that code selects. On failure the entry may be partly filled, but
 * its key is set once it was found to be text; the rescue relies on this to report a bad key once.
 */
#include "engine/storage/SettingRows.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

// A stored key as a log line may show it: control characters as \xNN, so no key can break
// the line or start a line of its own.
std::string printableKey(const std::string& key) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(key.size());
    for (const char c : key) {
        // Where char is signed, UTF-8 bytes would be negative, count as control characters and
        // index kHex out of range. As unsigned they pass through unchanged, while a newline, 0x0a,
        // becomes \x0a.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) {
            out += c;
            continue;
        }
        out += "\\x";
        out += kHex[byte >> 4];
        out += kHex[byte & 0xf];
    }
    return out;
}

}  // namespace

std::string sqliteColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    // The byte count is asked for after the text, so it fits any conversion the text call made,
    // and it keeps embedded NULs. SQL NULL gives an empty string.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)))
                : std::string();
}

std::optional<std::string> readSettingRow(sqlite3_stmt* stmt, int first, SettingEntry& entry) {
    if (sqlite3_column_type(stmt, first) != SQLITE_TEXT) return "a row has no text key";
    entry.key = sqliteColumnText(stmt, first);
    const std::string where = "key \"" + printableKey(entry.key) + "\"";
    if (sqlite3_column_type(stmt, first + 1) != SQLITE_INTEGER) return where + " has no type";
    const std::int64_t type = sqlite3_column_int64(stmt, first + 1);
    // The fields the type does not use must hold defaults, as the store's setters leave them.
    entry.intValue = 0;
    entry.floatValue = 0.0f;
    entry.stringValue.clear();
    switch (type) {
        case kSettingTypeInt: {
            const int column = first + 2;
            const std::int64_t v = sqlite3_column_int64(stmt, column);
            // SQLite integers have 64 bits: 3000000000 has the right storage class but is refused
            // here instead of being narrowed.
            if (sqlite3_column_type(stmt, column) != SQLITE_INTEGER ||
                v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
                return where + " holds no 32-bit int value";
            }
            entry.type = SettingType::Int;
            entry.intValue = static_cast<int>(v);
            return std::nullopt;
        }
        case kSettingTypeFloat: {
            const int column = first + 3;
            const int storage = sqlite3_column_type(stmt, column);
            const double v = sqlite3_column_double(stmt, column);
            // The range is tested on the double, before the cast: 1e39 is finite there but beyond
            // the largest float, about 3.4e38.
            if ((storage != SQLITE_FLOAT && storage != SQLITE_INTEGER) || !std::isfinite(v) ||
                std::fabs(v) > std::numeric_limits<float>::max()) {
                return where + " holds no finite float value";
            }
            entry.type = SettingType::Float;
            entry.floatValue = static_cast<float>(v);
            return std::nullopt;
        }
        case kSettingTypeString:
            if (sqlite3_column_type(stmt, first + 4) != SQLITE_TEXT)
                return where + " holds no string value";
            entry.type = SettingType::String;
            entry.stringValue = sqliteColumnText(stmt, first + 4);
            return std::nullopt;
        default:
            return where + " has unknown type " + std::to_string(type);
    }
}

}  // namespace engine
