/*
 * Copies an image's settings into a draw item and keeps its fill amount in range.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiDrawList.h"

namespace engine {

void Image::writeFillAmount(float amount) {
    // NaN needs its own test because std::clamp would let it through.
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

bool Image::describe(UiDrawItem& item) const {
    item.kind = UiDrawKind::Image;
    item.sprite = sprite;
    item.imageType = type;
    item.fillMethod = fillMethod;
    item.fillOrigin = fillOrigin;
    item.fillClockwise = fillClockwise;
    item.fillAmount = fillAmount_;
    item.preserveAspect = preserveAspect;
    // The border is scaled from widget units by the item's pixelScale, so that must be set before
    // this call.
    item.sliceBorder = sliceBorder * glm::vec4(item.pixelScale, item.pixelScale);
    return !(type == ImageType::Filled && fillAmount_ <= 0.0f);
}

}  // namespace engine
