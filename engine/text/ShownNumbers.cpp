#include "engine/text/ShownNumbers.h"

#include "engine/core/World.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr char32_t kArabicPercent = U'\u066A';

char32_t shownZero(World& world) {
    const ShownDigits* digits = world.service<ShownDigits>();
    return digits && digits->zero ? digits->zero() : U'0';
}

// The zero of the decimal run `c` belongs to, or 0 when it is no digit the interface writes.
char32_t zeroOf(char32_t c) {
    for (char32_t zero : {U'0', U'\u0660', U'\u06F0'}) {
        if (c >= zero && c <= zero + 9) return zero;
    }
    return 0;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string withDigits(std::string_view text, char32_t zero) {
    if (zero == U'0') return std::string(text);
    // Byte by byte: a Western digit is one byte of UTF-8 that no other letter holds, and a short
    // count stays within the string's own buffer (the HUD writes one every frame).
    std::string out;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            appendUtf8(out, zero + static_cast<char32_t>(c - '0'));
        } else if (c == '%' && zero != U'0') {
            appendUtf8(out, kArabicPercent);  // Arabic digits take the Arabic percent sign
        } else {
            out += c;
        }
    }
    return out;
}

std::string shownDigits(World& world, std::string_view text) {
    return withDigits(text, shownZero(world));
}

std::string shownNumber(World& world, long long number) {
    return shownDigits(world, std::to_string(number));
}

std::string westernDigits(std::string_view text) {
    std::u32string points = decodeUtf8(text);
    bool changed = false;
    for (char32_t& c : points) {
        const char32_t zero = zeroOf(c);
        if (zero && zero != U'0') {
            c = U'0' + (c - zero);
            changed = true;
        }
        if (c == kArabicPercent) {
            c = U'%';
            changed = true;
        }
    }
    return changed ? encodeUtf8(points) : std::string(text);
}

}  // namespace engine
