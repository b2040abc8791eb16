/*
 * Keeps the language number under one settings key; neither direction checks its range, so readers
 * must handle numbers without a language.
 */
#include "localization/LanguageNumber.h"

#include "engine/storage/Settings.h"
#include "progression/StoredKeys.h"

namespace LanguageNumber {

int stored(engine::World& world) {
    return engine::settings(world).getInt(StoredKeys::language_selected, None);
}

void store(engine::World& world, int number) {
    engine::settings(world).setInt(StoredKeys::language_selected, number);
}

}  // namespace LanguageNumber
