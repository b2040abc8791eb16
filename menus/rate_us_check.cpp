/*
 * Sets the label, picture and click handler of the icon from one stored answer each time it is
 * enabled. A stored 0 selects more games; any other number selects rating.
 */
#include "menus/rate_us_check.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "localization/Language_Changer_Manager.h"
#include "progression/StoredKeys.h"

bool rate_us_check::showsMoreGames() const {
    return engine::settings(world()).getInt(StoredKeys::yes_no_rate_us) == 0;
}

void rate_us_check::onEnable() {
    if (!label) label.reset(object().getComponentInChildren<engine::Label>(true));
    const bool moreGames = showsMoreGames();
    if (label) {
        std::string text = moreGames ? kMoreGames : kRateUs;
        // The English text doubles as the lookup key, and stays as it is when there is no language
        // manager.
        if (Language_Changer_Manager* manager = Language_Changer_Manager::Instance())
            text = manager->GetText(text);
        label->text = text;
    }
    if (moreGames && icon) icon->sprite = more_Games;
    auto* button = object().getComponent<engine::Button>();
    if (!button) return;
    // Clearing first keeps repeated enabling from stacking handlers, which would open the page
    // several times per click.
    button->onClick.bindings.clear();
    button->onClick.clear();
    button->onClick.add(this, [this] {
        if (showsMoreGames()) {
            openMenuLink(world(), links.more_games, "more-games");
        } else {
            openMenuLink(world(), links.rating, "rating");
        }
    });
}
