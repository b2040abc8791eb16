#pragma once
// Right-to-left text as a font draws it: one line put into display order, left to right, with
// its Arabic letters joined into their presentation forms (FriBidi). The labels that shape
// their Arabic before display and the text renderer that meets logical-order text both come
// through here, so a line reads the same whichever side shaped it.
#include <string>
#include <string_view>

namespace engine {

// One line, no line breaks inside. Ligatures (lam-alef) leave no placeholder behind.
std::u32string toDisplayOrder(std::u32string_view line);
// A letter of a right-to-left script (Arabic, Hebrew), in either order or form.
bool hasRightToLeft(std::u32string_view line);

}  // namespace engine
