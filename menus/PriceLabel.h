#pragma once
// Reading a price the way the buy buttons do: from the label next to them, whose text is a
// plain decimal number. An argument that is no label, or a text that is no plain number, is
// refused (logged) rather than read as a price of 0, which would hand the item out for free.
#include <optional>

namespace engine {
class Arg;
class Label;
}  // namespace engine

std::optional<int> priceOnLabel(const engine::Label* label);
// The label on the object passed as a bound argument (the price label next to a buy button).
std::optional<int> priceOnLabel(const engine::Arg& labelObject);
