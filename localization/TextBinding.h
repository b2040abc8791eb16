#pragma once
// Binding a label to the chosen language, one line where the label is made:
//   bindKeyText(*label);                   its text ("PAUSED") is the language files' key
//   bindWord(*label, Word_is::Victory);    a word of the translation tables
// The label must have its authored text already; it translates at once and again each time
// it is enabled.
#include <string>
#include <vector>

#include "localization/Word_is.h"

namespace engine {
class Label;
}
class Language_Changer;
class Langauge_Changer_UI_Text;

Langauge_Changer_UI_Text& bindKeyText(engine::Label& label);
// `ownTexts`, when given, are the label's texts by language number (0 to 9).
Language_Changer& bindWord(engine::Label& label, Word_is word,
                           std::vector<std::string> ownTexts = {});
