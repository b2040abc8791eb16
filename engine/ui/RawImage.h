#pragma once
// A picture that is not one of the game's sprites: a texture by name, or a picture held in
// memory (a downloaded cross-promotion picture), of which uvRect shows a part.
#include <memory>
#include <string>

#include "engine/picture/RgbaPicture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RawImage : public Graphic {
    KE_COMPONENT(RawImage, Graphic)
  public:
    std::string texture;                         // by name; "" when a picture is set
    std::shared_ptr<const RgbaPicture> picture;  // wins over `texture` when set
    UiRect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    bool describe(UiDrawItem& item) const override;
};

}  // namespace engine
