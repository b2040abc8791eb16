/*
 * Refreshes the level buttons each time the component is enabled, then pulses the newest open one
 * every frame. onEnable reads the stored count and keeps the button in newest_, which update
 * animates, so a count that changes while the list is open shows only at the next enable.
 */
#include "game/menus/UnlockedLevelList.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/menus/MenuPictures.h"
#include "progression/StoredKeys.h"

void UnlockedLevelList::onEnable() {
    const int unlocked = engine::settings(world()).getInt(StoredKeys::levels_unlocked, 1);
    newest_.reset();
    for (std::size_t level = 1; level < buttons.size(); ++level) {
        engine::SceneObject* button = buttons[level].get();
        if (!button) continue;
        const bool open = static_cast<int>(level) <= unlocked;
        button->getComponent<engine::Button>()->interactable = open;
        button->getComponent<engine::Image>()->sprite =
            open ? MenuPictures::kGold : MenuPictures::kGrey;
        if (engine::SceneObject* lock = button->findChild("Lock")) lock->setActive(!open);
        if (engine::SceneObject* number = button->findChild("Text")) number->setActive(open);
        // Undoes the pulse left from the last time the list was open, since another button may be
        // the newest now.
        button->transform().setLocalScale(glm::vec3(1.0f));
        // The count is capped at the last button: with 11 entries (levels 1 to 10) and 14
        // unlocked, level 10 pulses.
        if (open &&
            static_cast<int>(level) == std::min(unlocked, static_cast<int>(buttons.size()) - 1))
            newest_.reset(button);
    }
}

void UnlockedLevelList::update() {
    if (!newest_) return;
    // Unscaled time keeps the pulse running when game time is slowed or stopped.
    pulse_ += world().time().unscaledDeltaTime;
    // Swings between 0.94 and 1.06, one full cycle in about 1.26 seconds (2π / 5).
    const float s = 1.0f + 0.06f * std::sin(pulse_ * 5.0f);
    newest_->transform().setLocalScale(glm::vec3(s, s, 1.0f));
}
