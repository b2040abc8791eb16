#include "menus/purchase_meta.h"

#include <string>

void purchase_meta::start() {
    if (text_label) text_label->text = std::to_string(price);
}
