/*
 * Writes the pack's price into its label at start.
 */
#include "menus/purchase_meta.h"
#include "engine/text/ShownNumbers.h"

#include <string>

void purchase_meta::start() {
    if (text_label) text_label->text = engine::shownNumber(world(), price);
}
