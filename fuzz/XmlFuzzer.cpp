// Any bytes as an XML language file or word table, through the reader and both loaders.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/resources/DataError.h"
#include "engine/resources/DataReader.h"
#include "localization/LanguageFile.h"
#include "localization/WordTableFile.h"

// libFuzzer calls this once before the first input; log echo is turned off so that refused files
// do not flood the output.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setEcho(false);
    return 0;
}

// Gives the same bytes to three parsers. Each has its own try block, so a DataError from one does
// not keep the others from running.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const engine::XmlFile file = engine::DataReader::parseXml(text, "data/lang/fuzz.xml");
        // Walk every element and attribute the way loaders do.
        std::vector<engine::XmlNode> open{file.root()};
        // An explicit stack instead of recursion, so deep nesting in the input does not use up the
        // call stack here.
        while (!open.empty()) {
            const engine::XmlNode node = open.back();
            open.pop_back();
            (void)node.line();
            (void)node.text();
            for (const engine::XmlNode& child : node.children())
                open.push_back(child);
        }
    } catch (const engine::DataError&) {
    }
    try {
        LanguageFile::parse(text, "data/lang/fuzz.xml");
    } catch (const engine::DataError&) {
    }
    try {
        WordTableFile::parse(text, "data/lang/words/fuzz.xml");
    } catch (const engine::DataError&) {
    }
    // Messages from this input must not pile up over the following runs.
    engine::Log::clear();
    return 0;
}
