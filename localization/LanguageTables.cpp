/*
 * Picks the shared table that belongs to a language number and serves single rows from it. Both
 * public functions go through filledTable, which rebuilds the rows first, so neither depends on an
 * earlier call having filled them. One returns the row to its caller, the other has the table send
 * it to a scene object.
 */
#include "localization/LanguageTables.h"

#include "localization/LanguageNumber.h"
#include "localization/TranslationTables.h"
#include "localization/Word_is.h"

namespace {

// The table of a language number, made on first use and its rows rebuilt, as every look-up
// asks; null for a number without a table.
TranslationTable* filledTable(int language) {
    TranslationTable* table = nullptr;
    switch (language) {
        case LanguageNumber::English:
            table = &English::Instance();
            break;
        case LanguageNumber::Chinese:
            table = &Chinese::Instance();
            break;
        case LanguageNumber::Turkish:
            table = &Turkey::Instance();
            break;
        case LanguageNumber::Russian:
            table = &Russia::Instance();
            break;
        case LanguageNumber::Arabic:
            table = &Arabic::Instance();
            break;
        case LanguageNumber::Spanish:
            table = &Spanish::Instance();
            break;
        case LanguageNumber::Vietnamese:
            table = &Vietniem::Instance();
            break;
        case LanguageNumber::Indonesian:
            table = &Indonesia::Instance();
            break;
        case LanguageNumber::Japanese:
            table = &Japanese::Instance();
            break;
        default:
            // Covers 0, the number before any choice, as well as numbers out of range; both
            // callers test for this null.
            return nullptr;
    }
    table->save_words(kWordCount);
    return table;
}

}  // namespace

std::string_view tableWord(int language, int row) {
    const TranslationTable* table = filledTable(language);
    // Rows count from 0, so a table of 3 rows answers 0 to 2 and gives an empty view for 3. The
    // negative test comes before the cast to an unsigned type.
    if (!table || row < 0 || static_cast<std::size_t>(row) >= table->texts().size()) return {};
    return table->texts()[static_cast<std::size_t>(row)];
}

bool sendTableWord(int language, int row, engine::SceneObject& receiver) {
    TranslationTable* table = filledTable(language);
    if (!table) return false;
    table->what_is_translataion(row, &receiver);
    // True means that the table was asked; the row number itself is not checked here.
    return true;
}
