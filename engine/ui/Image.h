#pragma once
// A picture or a plain coloured rectangle; filled images are the health bars, cool-down
// overlays and loading bars.
#include <string>

#include <glm/glm.hpp>

#include "engine/ui/Graphic.h"
#include "engine/ui/Property.h"
#include "engine/ui/WidgetKinds.h"

namespace engine {

class Image : public Graphic {
    KE_COMPONENT(Image, Graphic)
  public:
    std::string sprite;  // picture name; "" draws a plain rectangle in the colour
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;  // see OriginHorizontal, OriginVertical, Origin360
    bool fillClockwise = true;
    bool preserveAspect = false;
    // Sliced: left, bottom, right, top in widget units (a picture pixel is one widget unit).
    glm::vec4 sliceBorder{0.0f};

    // Always within 0..1: writes outside are clamped, a NaN reads as 0.
    Property<Image, float> fillAmount{*this, &Image::readFillAmount, &Image::writeFillAmount};

    bool describe(UiDrawItem& item) const override;

  private:
    float readFillAmount() const { return fillAmount_; }
    void writeFillAmount(float amount);

    float fillAmount_ = 1.0f;
};

}  // namespace engine
