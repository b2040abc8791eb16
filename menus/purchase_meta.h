#pragma once
// The price tag of one store pack button: how many items the pack holds and what it costs.
#include "engine/core/Component.h"
#include "engine/ui/Label.h"

class purchase_meta : public engine::Component {
    KE_COMPONENT(purchase_meta, engine::Component)

  public:
    engine::Ref<engine::Label> text_label;  // shows the price, when set
    int number_of_items = 1;
    int price = 0;

    void start() override;
};
