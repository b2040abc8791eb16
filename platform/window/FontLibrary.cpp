/*
 * Asks fontconfig for the best regular, upright match and compares the family names of the answer
 * with the one asked for.
 */
#include "platform/window/FontLibrary.h"

#include <fontconfig/fontconfig.h>

#include <cstring>
#include <memory>

namespace platform {

std::optional<FontFile> FontLibrary::find(std::string_view family, bool exact) {
    if (!FcInit()) return std::nullopt;
    std::string name(family);
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(),
                                                                    &FcPatternDestroy);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    // Both substitutions must precede the match: the first applies the configured aliases, the
    // second fills in unset properties.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match(
        FcFontMatch(nullptr, pattern.get(), &result), &FcPatternDestroy);
    if (!match || result != FcResultMatch) return std::nullopt;

    // A face can carry several family names (localised ones too); any may match.
    bool sameFamily = false;
    FcChar8* value = nullptr;
    for (int i = 0; FcPatternGetString(match.get(), FC_FAMILY, i, &value) == FcResultMatch; ++i) {
        if (FcStrCmpIgnoreCase(value, reinterpret_cast<const FcChar8*>(name.c_str())) == 0) {
            sameFamily = true;
            break;
        }
    }
    // Fontconfig tends to answer with some font even for an unknown family. If "Noto Sans CJK SC"
    // yields only "DejaVu Sans", an exact search returns nothing and a loose one returns that
    // file.
    if (exact && !sameFamily) return std::nullopt;

    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    // The family here is the name asked for, even when a substitute was taken.
    return FontFile{reinterpret_cast<const char*>(file), index, name};
}

}  // namespace platform
