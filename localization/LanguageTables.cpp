#include "localization/LanguageTables.h"

#include "localization/LanguageNumber.h"
#include "localization/TranslationTables.h"
#include "localization/Word_is.h"

namespace {

template <class Table>
bool lookUp(int row, engine::SceneObject& receiver) {
    Table& table = Table::Instance();
    table.save_words(kWordCount);
    table.what_is_translataion(row, &receiver);
    return true;
}

template <class Table>
std::string_view rowOf(int row) {
    Table& table = Table::Instance();
    table.save_words(kWordCount);
    const auto& texts = table.texts();
    return row >= 0 && static_cast<std::size_t>(row) < texts.size()
               ? texts[static_cast<std::size_t>(row)]
               : std::string_view();
}

}  // namespace

std::string_view tableWord(int language, int row) {
    switch (language) {
        case LanguageNumber::English:
            return rowOf<English>(row);
        case LanguageNumber::Chinese:
            return rowOf<Chinese>(row);
        case LanguageNumber::Turkish:
            return rowOf<Turkey>(row);
        case LanguageNumber::Russian:
            return rowOf<Russia>(row);
        case LanguageNumber::Arabic:
            return rowOf<Arabic>(row);
        case LanguageNumber::Spanish:
            return rowOf<Spanish>(row);
        case LanguageNumber::Vietnamese:
            return rowOf<Vietniem>(row);
        case LanguageNumber::Indonesian:
            return rowOf<Indonesia>(row);
        case LanguageNumber::Japanese:
            return rowOf<Japanese>(row);
        default:
            return {};
    }
}

bool sendTableWord(int language, int row, engine::SceneObject& receiver) {
    switch (language) {
        case LanguageNumber::English:
            return lookUp<English>(row, receiver);
        case LanguageNumber::Chinese:
            return lookUp<Chinese>(row, receiver);
        case LanguageNumber::Turkish:
            return lookUp<Turkey>(row, receiver);
        case LanguageNumber::Russian:
            return lookUp<Russia>(row, receiver);
        case LanguageNumber::Arabic:
            return lookUp<Arabic>(row, receiver);
        case LanguageNumber::Spanish:
            return lookUp<Spanish>(row, receiver);
        case LanguageNumber::Vietnamese:
            return lookUp<Vietniem>(row, receiver);
        case LanguageNumber::Indonesian:
            return lookUp<Indonesia>(row, receiver);
        case LanguageNumber::Japanese:
            return lookUp<Japanese>(row, receiver);
        default:
            return false;
    }
}
