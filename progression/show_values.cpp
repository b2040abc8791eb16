/*
 * Puts one stored count on a label, chosen by the component's type. Waking, enabling and starting
 * all end in show(), which goes back to the store each time, so the fields are only copies of what
 * was last read. Code that changes a count calls refresh_all_show_values to bring the labels up to
 * date.
 */
#include "progression/show_values.h"

#include <string>

#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "engine/text/ShownNumbers.h"
#include "progression/StoredKeys.h"

void show_values::awake() {
    if (!text) text.reset(object().getComponent<engine::Label>());
    const engine::SettingsStore& store = engine::settings(world());
    coins_count = store.getInt(StoredKeys::total_coins);
    medic = store.getInt(StoredKeys::Player_Medic);
    power = store.getInt(StoredKeys::Intant_Power_Kill);
    buttkick = store.getInt(StoredKeys::Butt_Kicks);
    show();
}

void show_values::onEnable() {
    show();
}

void show_values::start() {
    show();
}

// Refreshes only the field of the current type; the other three keep what awake() loaded.
void show_values::show() {
    const engine::SettingsStore& store = engine::settings(world());
    int* cached = nullptr;
    std::string_view key;
    switch (type) {
        case value_type::coins:
            cached = &coins_count;
            key = StoredKeys::total_coins;
            break;
        case value_type::medic:
            cached = &medic;
            key = StoredKeys::Player_Medic;
            break;
        case value_type::power:
            cached = &power;
            key = StoredKeys::Intant_Power_Kill;
            break;
        case value_type::buttkick:
            cached = &buttkick;
            key = StoredKeys::Butt_Kicks;
            break;
    }
    // A type from scene data outside the four kinds shows nothing.
    if (!cached) return;
    *cached = store.getInt(key);
    // Without a label the field is still brought up to date.
    if (text) text->text = engine::shownNumber(world(), *cached);
}

// Each label rereads its own key, so the caller need not say which count changed.
void refresh_all_show_values(engine::World& world) {
    for (show_values* label : world.findObjectsOfType<show_values>())
        label->show();
}

void show_values::bindOperations(engine::Operations<show_values>& ops) {
    ops.bind<&show_values::show>(Op::show);
}
