/*
 * Loads the file of the stored language into two maps and answers key look-ups from them. One map
 * holds the texts, the other records which language they belong to, and GetText uses the texts
 * only when that record matches the number stored at that moment. After a new number is stored,
 * language_has_been_changed must therefore run before look-ups can find its texts. One live
 * manager is shared through Instance, which gives null while there is none.
 */
#include "localization/Language_Changer_Manager.h"

#include "engine/core/BuildKind.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/DataError.h"
#include "engine/resources/DataRoot.h"
#include "engine/resources/Resources.h"
#include "localization/ArabicText.h"
#include "localization/LanguageFile.h"
#include "localization/LanguageNumber.h"

namespace {
engine::Ref<Language_Changer_Manager> liveManager;
}  // namespace

bool Language_Changer_Manager::objCreated = false;

Language_Changer_Manager* Language_Changer_Manager::Instance() {
    return liveManager.get();
}

void Language_Changer_Manager::awake() {
    // A kept manager that is gone (its world ended) leaves the place free: without this the
    // run would have no manager at all and every key-bound label would keep its key.
    if (objCreated && liveManager) {
        // Returning before the lines below keeps the shared reference on the first manager and
        // spares the duplicate from loading a file.
        world().destroy(&object());
        return;
    }
    world().dontDestroyOnLoad(&object());
    objCreated = true;
    liveManager.reset(this);
    loadDictionaries();
}

void Language_Changer_Manager::language_has_been_changed() {
    loadDictionaries();
}

void Language_Changer_Manager::loadDictionaries() {
    Current_Language_Number = LanguageNumber::stored(world());
    // Both maps are emptied before anything can fail, so a missing or faulty file never leaves the
    // previous language's texts in use.
    key_text_dictionary.clear();
    lang_dictionary.clear();
    if (Current_Language_Number < 0 ||
        static_cast<std::size_t>(Current_Language_Number) >= languageFiles.size()) {
        engine::Log::warning("Languages: no language file for language " +
                             std::to_string(Current_Language_Number));
        return;
    }
    const std::string& name = languageFiles[static_cast<std::size_t>(Current_Language_Number)];
    const std::string display = engine::DataRoot::displayName(name);
    const std::optional<std::string> text = world().system<engine::Resources>().loadText(name);
    if (!text) {
        engine::Log::error(display + ": cannot read the file; labels show their keys");
        return;
    }
    try {
        LanguageFile file = LanguageFile::parse(*text, display);
        // A mismatch does not stop the load. The file is recorded under its own ID, so with ID 4
        // loaded for language 5 the record holds only 4, and GetText finds no entry for 5 and
        // falls back.
        if (file.id != Current_Language_Number) {
            engine::Log::warning(display + ": its ID " + std::to_string(file.id) +
                                 " is not language " + std::to_string(Current_Language_Number) +
                                 "; labels show their keys");
        }
        lang_dictionary.emplace(file.id, std::move(file.lang));
        key_text_dictionary = std::move(file.texts);
    } catch (const engine::DataError& e) {
        // The parse throws before either map is filled, so both stay empty and look-ups fall back.
        engine::Log::error(e.what());
    }
}

std::string Language_Changer_Manager::GetText(std::string_view key) {
    Current_Language_Number = LanguageNumber::stored(world());
    if (lang_dictionary.contains(Current_Language_Number)) {
        if (auto found = key_text_dictionary.find(key); found != key_text_dictionary.end()) {
            if (Current_Language_Number == LanguageNumber::Arabic) {
                // The dictionary keeps the text as the file gives it, and shaping is done on the
                // returned copy at each look-up.
                return arabicForDisplay(found->second);
            }
            return found->second;
        }
    }
    if (engine::isDevelopmentBuild()) return std::string(kUndefined);
    return std::string(key);
}

void Language_Changer_Manager::bindOperations(engine::Operations<Language_Changer_Manager>& ops) {
    ops.bind<&Language_Changer_Manager::language_has_been_changed>(Op::language_has_been_changed);
}
