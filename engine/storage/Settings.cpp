/*
 * Owns the world's store and has it commit at each frame end, before it is replaced and on
 * destruction. The digest takes each entry's key and type and the one value field that type uses.
 */
#include "engine/storage/Settings.h"

#include "engine/core/Digest.h"
#include "engine/core/World.h"

namespace engine {

Settings::Settings(World&) : store_(SettingsStore::inMemory()) {}

Settings::~Settings() {
    if (store_) store_->commit();
}

std::unique_ptr<SettingsStore> Settings::install(std::unique_ptr<SettingsStore> store) {
    // Refusing null keeps store_ set, which frameEnd, digest and store() dereference unchecked.
    if (!store) return nullptr;
    if (store_) store_->commit();
    // After the swap the parameter holds the old store.
    std::swap(store_, store);
    return store;
}

void Settings::frameEnd() {
    store_->commit();
}

void Settings::digest(Digest& d) const {
    for (const SettingEntry& e : store_->entries()) {
        d.add(e.key);
        d.add(static_cast<std::int64_t>(e.type));
        switch (e.type) {
            case SettingType::Int:
                d.add(static_cast<std::int64_t>(e.intValue));
                break;
            case SettingType::Float:
                d.add(static_cast<double>(e.floatValue));
                break;
            case SettingType::String:
                d.add(e.stringValue);
                break;
        }
    }
}

SettingsStore& settings(World& world) {
    return world.system<Settings>().store();
}

}  // namespace engine
