/*
 * Turns the XML of one language file into an ID, a language name and a key-to-text map, collecting
 * faults in the entries so that one final check can throw them together.
 */
#include "localization/LanguageFile.h"

#include "engine/resources/DataReader.h"

LanguageFile LanguageFile::parse(std::string_view text, std::string displayName) {
    const engine::XmlFile file = engine::DataReader::parseXml(text, std::move(displayName));
    const engine::XmlNode root = file.root();
    // A wrong top element ends the parse at once, before any entry is looked at.
    if (root.name() != "Language") {
        throw root.error("the top element must be <Language>, not <" + root.name() + ">");
    }
    LanguageFile out;
    root.read("ID", out.id);
    root.read("LANG", out.lang);
    std::map<std::string, int, std::less<>> lineOf;
    for (const engine::XmlNode& entry : root.children()) {
        std::string key;
        if (!entry.read("key", key)) continue;
        if (auto seen = lineOf.find(key); seen != lineOf.end()) {
            entry.report(entry.error("the key \"" + key + "\" is already given on line " +
                                     std::to_string(seen->second)));
            continue;
        }
        // The key is copied here because it is moved into the texts below; the line number lets a
        // later duplicate point back to the first entry.
        lineOf.emplace(key, entry.line());
        std::string translation = entry.text();
        if (translation.empty()) entry.report(entry.error("\"" + key + "\" has no text"));
        out.texts.emplace(std::move(key), std::move(translation));
    }
    file.check();
    return out;
}
