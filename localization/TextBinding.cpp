/*
 * Attaches to a label the component that keeps it translated. The English and numbered variants
 * first work out the label's text or its texts by language, then end in the plain binders. The
 * authored text must therefore be on the label before any of these calls.
 */
#include "localization/TextBinding.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Label.h"
#include "localization/Langauge_Changer_UI_Text.h"
#include "localization/LanguageNumber.h"
#include "localization/LanguageTables.h"
#include "localization/Language_Changer.h"
#include "localization/NumberText.h"
#include "localization/TranslationTables.h"
#include "localization/WordTableFile.h"

Langauge_Changer_UI_Text& bindKeyText(engine::Label& label) {
    return *label.object().addComponent<Langauge_Changer_UI_Text>();
}

NumberText& bindNumberText(engine::Label& label) {
    return *label.object().addComponent<NumberText>();
}

Language_Changer& bindWord(engine::Label& label, Word_is word, std::vector<std::string> ownTexts) {
    return *label.object().addComponent<Language_Changer>(word, std::move(ownTexts));
}

Language_Changer& bindEnglishWord(engine::Label& label, Word_is word) {
    // Takes the words straight from the English file, so the English table need not exist yet; the
    // file is loaded again on every call.
    const std::vector<std::string> english =
        WordTableFile::load(label.world().system<engine::Resources>(), English::kWordsFile);
    const auto row = static_cast<std::size_t>(word);
    // A file that could not be loaded gives no rows, and the label keeps its text.
    if (row < english.size()) label.text = english[row];
    return bindWord(label, word);
}

Langauge_Changer_UI_Text& bindEnglishKey(engine::Label& label, std::string englishKey) {
    label.text = std::move(englishKey);
    return bindKeyText(label);
}

Language_Changer& bindNumberedWord(engine::Label& label, Word_is word, int number) {
    const int row = static_cast<int>(word);
    const std::string suffix = " " + std::to_string(number);
    // Slots are indexed by language number, hence one more than Highest. Slot None takes the
    // authored text as it stands, without the suffix; for number 3 the others end in " 3".
    std::vector<std::string> own(LanguageNumber::Highest + 1);
    own[LanguageNumber::None] = label.text;
    for (int language = LanguageNumber::English; language <= LanguageNumber::Highest; ++language) {
        std::string_view text = tableWord(language, row);
        if (text.empty()) text = tableWord(LanguageNumber::English, row);
        own[static_cast<std::size_t>(language)] = std::string(text) + suffix;
    }
    return bindWord(label, word, std::move(own));
}
