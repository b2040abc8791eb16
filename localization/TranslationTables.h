/*
 * Gives each language's table the one piece TranslationTable leaves open, the path of its word
 * file. Loading on wake, opening rows and sending them are inherited from there, while Singleton
 * adds the shared instance. A table's rows stay closed until set__words() is called on that
 * instance.
 */
#pragma once
// The nine translation tables, one class per language, each the run's single instance of
// its class. They differ only in the file their words come from.
#include <string_view>

#include "localization/Singleton.h"
#include "localization/TranslationTable.h"

// Passing T on gives each language an Instance() of its own type. Taking TranslationTable as the
// base, in place of the plain component, is what brings in the row handling.
template <class T>
using TableSingleton = Singleton<T, TranslationTable>;

class English : public TableSingleton<English> {
    KE_COMPONENT(English, TableSingleton<English>)
  public:
    // Public because bindEnglishWord() loads this file by its path, without going through the
    // table.
    static constexpr std::string_view kWordsFile = "lang/words/english.xml";

  protected:
    // The base's awake() calls this to learn what to load. The returned view stays valid because
    // it points to a string literal, which lives for the whole run.
    std::string_view wordsFile() const override { return kWordsFile; }
};

class Chinese : public TableSingleton<Chinese> {
    KE_COMPONENT(Chinese, TableSingleton<Chinese>)
  public:
    static constexpr std::string_view kWordsFile = "lang/words/chinese.xml";

  protected:
    std::string_view wordsFile() const override { return kWordsFile; }
};

// The class is named after the country but its file after the language, as with Russia and
// Indonesia below.
class Turkey : public TableSingleton<Turkey> {
    KE_COMPONENT(Turkey, TableSingleton<Turkey>)
  public:
    static constexpr std::string_view kWordsFile = "lang/words/turkish.xml";

  protected:
    std::string_view wordsFile() const override { return kWordsFile; }
};

class Russia : public TableSingleton<Russia> {
    KE_COMPONENT(Russia, TableSingleton<Russia>)
  public:
    static constexpr std::string_view kWordsFile = "lang/words/russian.xml";

  protected:
    std::string_view wordsFile() const override { return kWordsFile; }
};

class Arabic : public TableSingleton<Arabic> {
    KE_COMPONENT(Arabic, TableSingleton<Arabic>)
  public:
    static constexpr std::string_view kWordsFile = "lang/words/arabic.xml";

  protected:
    std::string_view wordsFile() const override { return kWordsFile; }
};

class Spanish : public TableSingleton<Spanish> {
    KE_COMPONENT(Spanish, TableSingleton<Spanish>)
  public:
    static constexpr std::string_view kWordsFile = "lang/words/spanish.xml";

  protected:
    std::string_view wordsFile() const override { return kWordsFile; }
};

class Vietniem : public TableSingleton<Vietniem> {
    KE_COMPONENT(Vietniem, TableSingleton<Vietniem>)
  public:
    static constexpr std::string_view kWordsFile = "lang/words/vietnamese.xml";

  protected:
    std::string_view wordsFile() const override { return kWordsFile; }
};

class Indonesia : public TableSingleton<Indonesia> {
    KE_COMPONENT(Indonesia, TableSingleton<Indonesia>)
  public:
    static constexpr std::string_view kWordsFile = "lang/words/indonesian.xml";

  protected:
    std::string_view wordsFile() const override { return kWordsFile; }
};

// A further language follows this same pattern: its own class as T, its own path, and the override
// that returns it.
class Japanese : public TableSingleton<Japanese> {
    KE_COMPONENT(Japanese, TableSingleton<Japanese>)
  public:
    static constexpr std::string_view kWordsFile = "lang/words/japanese.xml";

  protected:
    std::string_view wordsFile() const override { return kWordsFile; }
};
