#include "engine/ui/RawImage.h"

#include "engine/ui/UiDrawList.h"

namespace engine {

bool RawImage::describe(UiDrawItem& item) const {
    item.kind = UiDrawKind::RawImage;
    item.texture = texture;
    // A broken picture is shown as nothing rather than read out of bounds.
    item.picture = (picture && picture->valid()) ? picture.get() : nullptr;
    item.uvRect = uvRect;
    return item.picture || !texture.empty();
}

}  // namespace engine
