#pragma once
// A number label that counts up to its value instead of jumping there, as a results screen
// pays out its coins. Real time, so it counts on a paused screen too; a lower value shows at
// once.
#include "engine/core/Component.h"
#include "engine/ui/Label.h"

class CountUpText : public engine::Component {
    KE_COMPONENT(CountUpText, engine::Component)

  public:
    float seconds = 1.2f;  // from the old value to a new one

    void setTarget(int value);
    void finish();  // shows the value at once
    int target() const { return target_; }
    int shown() const { return shown_; }
    bool counting() const { return shown_ != target_; }

    void update() override;

  private:
    void show(int value);

    int target_ = 0;
    int shown_ = 0;
    int from_ = 0;
    double since_ = 0.0;
};
