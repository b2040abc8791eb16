/*
 * Reads a label's text as a price, or gives no value and logs why. The overload for a bound
 * argument passes a null label when the object or its label is missing, so that case is refused in
 * the same place.
 */
#include "menus/PriceLabel.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/script/Arg.h"
#include "engine/text/ShownNumbers.h"
#include "engine/ui/Label.h"

std::optional<int> priceOnLabel(const engine::Label* label) {
    if (!label) {
        engine::Log::warning("buy: no price label");
        return std::nullopt;
    }
    // A price shown in the chosen language's digits reads back as the same number.
    const std::string text = engine::westernDigits(label->text);
    int price = 0;
    const char* end = text.data() + text.size();
    auto [at, fault] = std::from_chars(text.data(), end, price);
    // Parsing stops at the first character that is no digit, so "100 x" leaves `at` short of `end`
    // and is refused; a number too large for int sets `fault`.
    if (text.empty() || fault != std::errc() || at != end || price < 0) {
        engine::Log::warning("buy: the price label shows no price: \"" + text + "\"");
        return std::nullopt;
    }
    return price;
}

std::optional<int> priceOnLabel(const engine::Arg& labelObject) {
    std::shared_ptr<engine::SceneObject> o = labelObject.asObject();
    return priceOnLabel(o ? o->getComponent<engine::Label>() : nullptr);
}
