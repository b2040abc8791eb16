#pragma once
// A line or block of text. The renderer lays it out inside the rectangle with the font named
// by `font` (or the default one); `text` is drawn as given, already shaped and in display
// order for right-to-left languages.
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/WidgetKinds.h"

namespace engine {

class Label : public Graphic {
    KE_COMPONENT(Label, Graphic)
  public:
    std::string text;
    int fontSize = 14;  // widget units
    std::string font;   // a font name hint, "" = the default font
    FontStyle fontStyle = FontStyle::Normal;
    TextAlignment alignment = TextAlignment::UpperLeft;
    float lineSpacing = 1.0f;
    bool bestFit = false;
    int minFontSize = 10;
    int maxFontSize = 40;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;

    bool describe(UiDrawItem& item) const override;
};

}  // namespace engine
