/*
 * Holds a table's words and sends single rows to labels. Waking loads the words, and a later call
 * with a count opens that many of them for sending. Until that call the table has no row to send.
 */
#include "localization/TranslationTable.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "localization/LocalizationMessages.h"
#include "localization/WordTableFile.h"

void TranslationTable::awake() {
    words_ = WordTableFile::load(world().system<engine::Resources>(), wordsFile());
}

void TranslationTable::save_words(int count) {
    set__words(count);
}

// Clamps the count to the loaded words: -5 gives 0 rows, and 200 gives 97 when the whole list is
// loaded. The rows are views into words_, so words_ must not change while they are in use.
void TranslationTable::set__words(int count) {
    const std::size_t rows = std::min(static_cast<std::size_t>(std::max(count, 0)), words_.size());
    Texts.assign(words_.begin(), words_.begin() + static_cast<std::ptrdiff_t>(rows));
}

void TranslationTable::what_is_translataion(int index, engine::SceneObject* receiver) {
    if (!receiver || index < 0 || static_cast<std::size_t>(index) >= Texts.size()) return;
    receiver->sendMessage(LocalizationMessages::translated_text_is,
                          std::string(Texts[static_cast<std::size_t>(index)]));
}
