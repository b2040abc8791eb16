/*
 * Seeds an item's ownership key and switches its two looks by it; either look may be unset and is
 * then skipped.
 */
#include "menus/LockBadge.h"

#include "engine/storage/Settings.h"

namespace LockBadge {

void writeDefault(engine::World& world, const std::string& key, int number) {
    engine::SettingsStore& store = engine::settings(world);
    // Only a missing key is written, so an item already bought stays owned on later launches.
    if (!store.hasKey(key)) store.setInt(key, number == 1 ? 1 : 0);
}

void showState(engine::World& world, const std::string& key, const engine::ObjectRef& locked,
               const engine::ObjectRef& unlocked) {
    const bool owned = engine::settings(world).getInt(key) != 0;
    if (locked) locked->setActive(!owned);
    if (unlocked) unlocked->setActive(owned);
}

}  // namespace LockBadge
