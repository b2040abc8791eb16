#pragma once
// Binding a label to the chosen language, one line where the label is made:
//   bindKeyText(*label);                   its text ("PAUSED") is the language files' key
//   bindWord(*label, Word_is::Victory);    a word of the translation tables
//   bindNumberedWord(*label, Word_is::Level, 3);   "LEVEL 3" in every language
//   bindNumberText(*label);                "12" in the chosen language's digits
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
class NumberText;

Langauge_Changer_UI_Text& bindKeyText(engine::Label& label);
// Its text (a number, "x3") shown in the chosen language's digits.
NumberText& bindNumberText(engine::Label& label);
// `ownTexts`, when given, are the label's texts by language number (0 to 9).
Language_Changer& bindWord(engine::Label& label, Word_is word,
                           std::vector<std::string> ownTexts = {});
// The same, with the English text put on the label first, so a player who has not chosen a
// language yet reads English too.
Language_Changer& bindEnglishWord(engine::Label& label, Word_is word);
Langauge_Changer_UI_Text& bindEnglishKey(engine::Label& label, std::string englishKey);
// The word followed by a number, as the label's own texts: each language's word from its
// table, the label's authored text for language 0. A language whose table is missing shows
// the English word.
Language_Changer& bindNumberedWord(engine::Label& label, Word_is word, int number);
