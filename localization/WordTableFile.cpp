/*
 * Turns a word file into rows in Word_is order. parse() places words by name, so their order in
 * the file does not matter, and gathers faults as it goes so that one run shows them together.
 * load() wraps it for the game, turning an unreadable or faulty file into a log entry and no rows.
 */
#include "localization/WordTableFile.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/resources/DataReader.h"
#include "engine/resources/DataRoot.h"
#include "engine/resources/Resources.h"
#include "localization/Word_is.h"

std::vector<std::string> WordTableFile::parse(std::string_view text, std::string displayName) {
    const engine::XmlFile file = engine::DataReader::parseXml(text, std::move(displayName));
    const engine::XmlNode root = file.root();
    // A wrong top element is thrown at once, since its children would not be words.
    if (root.name() != "Words") {
        throw root.error("the top element must be <Words>, not <" + root.name() + ">");
    }
    std::vector<std::string> rows(kWordNames.size());
    // The line each word was found on, with 0 meaning not seen yet; it serves both the duplicate
    // and the missing check.
    std::vector<int> lineOf(kWordNames.size(), 0);
    for (const engine::XmlNode& word : root.children()) {
        if (word.name() != "word") {
            word.report(word.error("unexpected <" + word.name() + ">, expected <word>"));
            continue;
        }
        std::string name;
        if (!word.read("name", name)) continue;
        const auto known = std::find(kWordNames.begin(), kWordNames.end(), name);
        if (known == kWordNames.end()) {
            word.report(word.error("no word of the list is named \"" + name + "\""));
            continue;
        }
        // The position in the name list is the row: "Play" is third there and gets row 2.
        const auto row = static_cast<std::size_t>(known - kWordNames.begin());
        if (lineOf[row] != 0) {
            word.report(word.error("\"" + name + "\" is already given on line " +
                                   std::to_string(lineOf[row])));
            continue;
        }
        // Noted before the empty-text check, so an empty word is reported as empty and not as
        // missing too.
        lineOf[row] = word.line();
        rows[row] = word.text();
        if (rows[row].empty()) word.report(word.error("\"" + name + "\" has no text"));
    }
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (lineOf[row] == 0) {
            root.report(root.error("has no word named \"" + std::string(kWordNames[row]) + "\""));
        }
    }
    // Throws if anything was reported above, so rows are returned only for a file without faults.
    file.check();
    return rows;
}

std::vector<std::string> WordTableFile::load(engine::Resources& resources, std::string_view name) {
    const std::string display = engine::DataRoot::displayName(name);
    const std::optional<std::string> text = resources.loadText(name);
    if (!text) {
        engine::Log::error(display + ": cannot read the file; its words are not shown");
        return {};
    }
    try {
        return parse(*text, display);
    } catch (const engine::DataError& e) {
        engine::Log::error(e.what());
        return {};
    }
}
