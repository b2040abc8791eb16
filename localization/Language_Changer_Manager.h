#pragma once
// The run's language manager: it loads the language file of the stored language number into
// a key -> text dictionary that key-bound labels (Langauge_Changer_UI_Text) and the menus
// ask through GetText. The first manager object met lives to the end of the run; a manager
// object in a later scene (the main menu entered again) is destroyed and the first keeps
// its dictionaries.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

class Language_Changer_Manager : public engine::Component {
    KE_COMPONENT(Language_Changer_Manager, engine::Component)

  public:
    // The scene data gives the files as it creates the manager: entry i is the language file
    // of language number i, a name under the data root ("lang/russian.xml").
    explicit Language_Changer_Manager(std::vector<std::string> files = {})
        : languageFiles(std::move(files)) {}

    // Operations reached by name (messages, delayed calls, clip events, buttons).
    struct Op {
        KE_NAME(language_has_been_changed);
    };
    static void bindOperations(engine::Operations<Language_Changer_Manager>& ops);

    std::vector<std::string> languageFiles;
    static bool objCreated;
    int Current_Language_Number = 0;
    std::map<int, std::string> lang_dictionary;  // language ID -> name of the loaded file
    std::map<std::string, std::string, std::less<>> key_text_dictionary;

    // The live manager, or null.
    static Language_Changer_Manager* Instance();

    void awake() override;

    // Reloads the dictionaries for the stored language number (after the menu stored one).
    void language_has_been_changed();
    // The text of `key` in the current language, Arabic shaped for display. Without one (no
    // file for the number, a file of another language, a key it does not have): the key
    // itself in a release build, "Undefined" in a development build.
    std::string GetText(std::string_view key);

    static constexpr std::string_view kUndefined = "Undefined";

  private:
    void loadDictionaries();
};
