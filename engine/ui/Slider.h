#pragma once
// A slider: a value between minValue and maxValue that the player sets by pressing or
// dragging anywhere along it. The fill rectangle and the handle follow the value (a fill
// whose Image is Filled gets its fill amount set instead of its anchors). Pressing on the
// handle itself grabs it where it was touched, so it does not jump under the finger.
//
// `value` reads and writes like a float: writes are clamped to the range (and rounded with
// wholeNumbers) and raise onValueChanged when the value really changed, once per change.
// setValueWithoutNotify changes it silently (a settings screen showing the stored volume).
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Property.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public DragHandler {
    KE_COMPONENT(Slider, Selectable)
  public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;

    Property<Slider, float> value{*this, &Slider::readValue, &Slider::setValue};
    UiEvent<float> onValueChanged;

    void setValue(float v) { set(v, true); }
    void setValueWithoutNotify(float v) { set(v, false); }
    // The value as a fraction of the range, 0..1.
    float normalizedValue() const;
    void setNormalizedValue(float t);

    void onPointerDown(const PointerData& pointer) override;
    void onDrag(const PointerData& pointer) override;
    bool usesDragThreshold() const override { return false; }

    void onEnable() override;
    void update() override;

  private:
    float readValue() const { return clampToRange(value_); }
    float clampToRange(float v) const;
    void set(float v, bool notify);
    void updateVisuals();
    // The rectangle a press is measured against: the handle's track, else the fill's, else
    // the slider itself.
    RectTransform* trackRect() const;
    void moveTo(glm::vec2 screenPoint);
    int axis() const;
    bool reversed() const;

    float value_ = 0.0f;
    glm::vec2 grabOffset_{0.0f};
};

}  // namespace engine
