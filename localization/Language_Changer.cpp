/*
 * Translates one label each time check_ur_lang runs. It reads the stored language, then either
 * writes the label's own text or has the language's table send a word to this object, which
 * translated_text_is puts on the label. On both paths Arabic is shaped just before it is shown.
 * The language number is static and shared by all labels, so each run reads it afresh before using
 * it.
 */
#include "localization/Language_Changer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "localization/ArabicText.h"
#include "localization/LanguageNumber.h"
#include "localization/LanguageTables.h"

int Language_Changer::language_number = LanguageNumber::None;

bool Language_Changer::CheckForFills() const {
    // Also true for an empty list, which is why check_ur_lang tests for that separately.
    return std::none_of(extra_text.begin(), extra_text.end(),
                        [](const std::string& text) { return text.empty(); });
}

const std::string* Language_Changer::ownText() const {
    // A list too short for the language counts as a gap: with 4 texts, language 5 gives null and
    // the label falls back to the table's word.
    if (language_number < 0 || static_cast<std::size_t>(language_number) >= extra_text.size()) {
        return nullptr;
    }
    const std::string& text = extra_text[static_cast<std::size_t>(language_number)];
    return text.empty() ? nullptr : &text;
}

void Language_Changer::check_ur_lang() {
    // A label with a complete set of its own texts always uses them.
    if (!is_own_text && !extra_text.empty() && CheckForFills()) is_own_text = true;
    // Must come before ownText, which picks by this number; the label reference below must
    // likewise be set before a word is sent, as translated_text_is drops text that has no label to
    // go to.
    language_number = LanguageNumber::stored(world());
    my_text.reset(object().getComponent<engine::Label>());

    if (is_own_text) {
        if (const std::string* own = ownText()) {
            if (my_text) {
                my_text->text =
                    language_number == LanguageNumber::Arabic ? arabicForDisplay(*own) : *own;
            }
            return;
        }
        // A gap in the own texts would blank the label: the table's word shows instead.
        engine::Log::warning("Languages: " + object().name() + " has no own text for language " +
                             std::to_string(language_number) + "; it shows the table's word");
    }

    if (const int word = static_cast<int>(word_text_is); word < 0 || word >= kWordCount) {
        engine::Log::warning("Languages: " + object().name() + " names word " +
                             std::to_string(word) + ", which the tables do not have");
        return;
    }
    typesStrings.assign(kWordNames.begin(), kWordNames.end());
    const auto named = std::find(typesStrings.begin(), typesStrings.end(), wordName(word_text_is));
    // The position of the word's name in the list serves as its row in the table: a name found
    // third gives row 2.
    selected_text_count_is = static_cast<int>(named - typesStrings.begin());
    // With language 0 there is no table, so nothing is sent and the label's text stays untouched.
    sendTableWord(language_number, selected_text_count_is, object());
}

void Language_Changer::translated_text_is(const std::string& text) {
    if (!my_text) return;
    my_text->text = language_number == LanguageNumber::Arabic ? arabicForDisplay(text) : text;
}

void Language_Changer::bindOperations(engine::Operations<Language_Changer>& ops) {
    ops.bind<&Language_Changer::translated_text_is>(LocalizationMessages::translated_text_is);
    ops.bind<&Language_Changer::check_ur_lang>(Op::check_ur_lang);
    ops.field<&Language_Changer::is_own_text>("is_own_text");
}
