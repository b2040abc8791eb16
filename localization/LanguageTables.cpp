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

}  // namespace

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
