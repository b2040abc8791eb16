#pragma once
// Finds font files by family name through fontconfig ("DejaVu Sans", "Noto Sans CJK SC").
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct FontFile {
    std::string path;
    int index = 0;  // face inside a collection (.ttc)
    std::string family;
};

class FontLibrary {
  public:
    // Only an installed family of that name: fontconfig's nearest substitute is refused, so a
    // missing font is known to be missing instead of drawing the wrong script.
    // With `exact` false, fontconfig's best substitute is taken: the last resort of a system
    // without the usual families.
    static std::optional<FontFile> find(std::string_view family, bool exact = true);
};

}  // namespace platform
