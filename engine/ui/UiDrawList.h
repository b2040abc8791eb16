#pragma once
// Everything the interface wants drawn this frame, back to front, in screen pixels. The
// renderer walks it without knowing any widget class:
//
//   for (const UiDrawItem& item : ui.drawList().items) draw(item);
//
// Coordinates are screen pixels with the origin at the lower left (flip y for a top-left
// framebuffer). Colours are straight (not premultiplied) RGBA in 0..1, with the colour
// transition of buttons and the alpha of every CanvasGroup above already multiplied in.
// Widgets that end up fully transparent or wholly outside their mask are left out. The
// string views and the picture pointer point into the widgets: read them while drawing this
// frame, do not keep them.
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/UiRect.h"
#include "engine/ui/WidgetKinds.h"

namespace engine {

class SceneObject;
struct RgbaPicture;

enum class UiDrawKind { Image, RawImage, Label };

struct UiDrawItem {
    UiDrawKind kind = UiDrawKind::Image;
    const SceneObject* object = nullptr;  // the widget's object, for debugging and picking
    int canvasSortOrder = 0;              // of the layer the widget is drawn in

    UiRect screenRect;           // the widget's rectangle in screen pixels
    bool clipped = false;        // draw only inside clipRect (a RectMask above it)
    UiRect clipRect;             // screen pixels
    glm::vec2 pixelScale{1.0f};  // screen pixels per widget unit (canvas scale x local scale)
    glm::vec4 color{1.0f};       // straight RGBA 0..1

    // Image: `sprite` names the picture ("" = a plain rectangle in `color`).
    std::string_view sprite;
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;           // see OriginHorizontal, OriginVertical, Origin360
    bool fillClockwise = true;    // Radial360 only
    float fillAmount = 1.0f;      // 0..1; only for ImageType::Filled
    bool preserveAspect = false;  // fit the picture inside the rectangle, centred
    glm::vec4 sliceBorder{0.0f};  // Sliced: left, bottom, right, top in screen pixels

    // RawImage: a picture by name, or one held in memory (which wins when set).
    std::string_view texture;
    const RgbaPicture* picture = nullptr;
    UiRect uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // part of the picture shown, 0..1, v up

    // Label: lay `text` out inside screenRect; font sizes are in widget units, so the pixel
    // size is fontSize * pixelScale.y.
    std::string_view text;
    std::string_view font;  // a font name hint ("" = the default font)
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAlignment alignment = TextAlignment::UpperLeft;
    float lineSpacing = 1.0f;
    bool bestFit = false;  // shrink or grow within minFontSize..maxFontSize to fit
    int minFontSize = 10;
    int maxFontSize = 40;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
};

struct UiDrawList {
    std::vector<UiDrawItem> items;  // back to front

    void clear() { items.clear(); }
    bool empty() const { return items.empty(); }
    std::size_t size() const { return items.size(); }
};

}  // namespace engine
