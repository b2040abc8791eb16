#pragma once
// An on/off switch: each click flips `isOn` and raises onValueChanged with the new state; the
// check-mark graphic is shown only while on. `isOn` reads and writes like a bool.
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Property.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Toggle : public Selectable, public PointerClickHandler {
    KE_COMPONENT(Toggle, Selectable)
  public:
    Ref<Graphic> graphic;  // the check mark

    Property<Toggle, bool> isOn{*this, &Toggle::readIsOn, &Toggle::setIsOn};
    UiEvent<bool> onValueChanged;

    void setIsOn(bool on) { set(on, true); }
    void setIsOnWithoutNotify(bool on) { set(on, false); }

    void onPointerClick(const PointerData& pointer) override;
    void onEnable() override;

  private:
    bool readIsOn() const { return isOn_; }
    void set(bool on, bool notify);
    void updateGraphic();

    bool isOn_ = true;
};

}  // namespace engine
