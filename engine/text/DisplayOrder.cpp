#include "engine/text/DisplayOrder.h"

#include <fribidi.h>

#include <vector>

namespace engine {

std::u32string toDisplayOrder(std::u32string_view line) {
    if (line.empty()) return {};
    std::vector<FriBidiChar> logical(line.begin(), line.end());
    std::vector<FriBidiChar> visual(logical.size() + 1);
    FriBidiParType direction = FRIBIDI_PAR_ON;
    // log2vis joins and shapes Arabic as it reorders.
    if (!fribidi_log2vis(logical.data(), static_cast<FriBidiStrIndex>(logical.size()), &direction,
                         visual.data(), nullptr, nullptr, nullptr)) {
        return std::u32string(line);
    }
    std::u32string out;
    out.reserve(logical.size());
    for (std::size_t i = 0; i < logical.size(); ++i) {
        // A lam-alef ligature leaves a zero-width placeholder where its second letter was.
        if (visual[i] != 0xFEFF && visual[i] != 0x200D) out.push_back(visual[i]);
    }
    return out;
}

bool hasRightToLeft(std::u32string_view line) {
    for (char32_t c : line) {
        if (FRIBIDI_IS_RTL(fribidi_get_bidi_type(c))) return true;
    }
    return false;
}

}  // namespace engine
