#pragma once
// The nine translation tables, one class per language, each the run's single instance of
// its class. They differ only in the file their words come from.
#include <string_view>

#include "localization/Singleton.h"
#include "localization/TranslationTable.h"

template <class T>
using TableSingleton = Singleton<T, TranslationTable>;

class English : public TableSingleton<English> {
    KE_COMPONENT(English, TableSingleton<English>)
  protected:
    std::string_view wordsFile() const override { return "lang/words/english.xml"; }
};

class Chinese : public TableSingleton<Chinese> {
    KE_COMPONENT(Chinese, TableSingleton<Chinese>)
  protected:
    std::string_view wordsFile() const override { return "lang/words/chinese.xml"; }
};

class Turkey : public TableSingleton<Turkey> {
    KE_COMPONENT(Turkey, TableSingleton<Turkey>)
  protected:
    std::string_view wordsFile() const override { return "lang/words/turkish.xml"; }
};

class Russia : public TableSingleton<Russia> {
    KE_COMPONENT(Russia, TableSingleton<Russia>)
  protected:
    std::string_view wordsFile() const override { return "lang/words/russian.xml"; }
};

class Arabic : public TableSingleton<Arabic> {
    KE_COMPONENT(Arabic, TableSingleton<Arabic>)
  protected:
    std::string_view wordsFile() const override { return "lang/words/arabic.xml"; }
};

class Spanish : public TableSingleton<Spanish> {
    KE_COMPONENT(Spanish, TableSingleton<Spanish>)
  protected:
    std::string_view wordsFile() const override { return "lang/words/spanish.xml"; }
};

class Vietniem : public TableSingleton<Vietniem> {
    KE_COMPONENT(Vietniem, TableSingleton<Vietniem>)
  protected:
    std::string_view wordsFile() const override { return "lang/words/vietnamese.xml"; }
};

class Indonesia : public TableSingleton<Indonesia> {
    KE_COMPONENT(Indonesia, TableSingleton<Indonesia>)
  protected:
    std::string_view wordsFile() const override { return "lang/words/indonesian.xml"; }
};

class Japanese : public TableSingleton<Japanese> {
    KE_COMPONENT(Japanese, TableSingleton<Japanese>)
  protected:
    std::string_view wordsFile() const override { return "lang/words/japanese.xml"; }
};
