#include "engine/ui/Label.h"

#include <algorithm>

#include "engine/ui/UiDrawList.h"

namespace engine {

bool Label::describe(UiDrawItem& item) const {
    item.kind = UiDrawKind::Label;
    item.text = text;
    item.font = font;
    item.fontSize = std::max(fontSize, 0);
    item.fontStyle = fontStyle;
    item.alignment = alignment;
    item.lineSpacing = lineSpacing;
    item.bestFit = bestFit;
    // A range given the wrong way round still means the same range.
    item.minFontSize = std::max(std::min(minFontSize, maxFontSize), 0);
    item.maxFontSize = std::max(std::max(minFontSize, maxFontSize), 0);
    item.horizontalOverflow = horizontalOverflow;
    item.verticalOverflow = verticalOverflow;
    return !text.empty() && item.fontSize > 0;
}

}  // namespace engine
