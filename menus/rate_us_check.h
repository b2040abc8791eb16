#pragma once
// The main menu's rate-us icon. A player who said no to "do you like the game?" sees a
// more-games icon instead, and its one click handler opens a more-games page instead of the
// rating page.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menus/MenuLinks.h"

class rate_us_check : public engine::Component {
    KE_COMPONENT(rate_us_check, engine::Component)

  public:
    static constexpr const char* kRateUs = "RATE US";
    static constexpr const char* kMoreGames = "MORE GAMES";

    void onEnable() override;

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> label;  // when unset, the first label among its children
    std::string rate_us;               // picture of the rating icon
    std::string more_Games;            // picture of the more-games icon
    MenuLinks links;

    // Whether the icon now stands for more games.
    bool showsMoreGames() const;
};
