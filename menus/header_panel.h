#pragma once
// The main menu's rank header: the player's rank number and the bar toward the next rank.
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class header_panel : public engine::Component {
    KE_COMPONENT(header_panel, engine::Component)

  public:
    void start() override;
    // Shown again each time the header comes back, in the language chosen meanwhile.
    void onEnable() override;

    engine::Ref<engine::Label> player_rank;
    engine::Ref<engine::Image> rank_bar;

  private:
    void show();
};
