/*
 * Tells whether a consent answer exists and stores one; storing writes UserConsent alone, replaces
 * an earlier answer and leaves CcpaConsent as it was.
 */
#include "menus/AdConsent.h"

#include "engine/storage/Settings.h"
#include "progression/StoredKeys.h"

namespace AdConsent {

bool isStored(engine::World& world) {
    const engine::SettingsStore& store = engine::settings(world);
    return store.hasKey(StoredKeys::UserConsent) || store.hasKey(StoredKeys::CcpaConsent);
}

void store(engine::World& world, bool accepted) {
    engine::settings(world).setInt(StoredKeys::UserConsent, accepted ? kAccepted : kDeclined);
}

}  // namespace AdConsent
