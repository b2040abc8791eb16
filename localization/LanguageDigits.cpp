/*
 * Installs a callback that picks the zero digit, U+0660 for Arabic, from the stored language on
 * each call.
 */
#include "localization/LanguageDigits.h"

#include "engine/core/World.h"
#include "engine/text/ShownNumbers.h"
#include "localization/LanguageNumber.h"

void useLanguageDigits(engine::World& world) {
    world.system<engine::ShownDigits>().zero = [&world] {
        return LanguageNumber::stored(world) == LanguageNumber::Arabic ? U'\u0660' : U'0';
    };
}
