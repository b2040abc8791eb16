#pragma once
// A language file of the key-bound labels, data/lang/<language>.xml:
//
//   <Language ID="4" LANG="Russian">       ID: the language number the file is for
//     <text key="Controls">Управление</text> one entry per key (the label's English text);
//     ...                                    the element's name is free
//   </Language>
//
// A file with a missing or non-numeric ID, no LANG, an entry without a key or text, or a key
// given twice is refused as a whole, naming the file and the line.
#include <map>
#include <string>
#include <string_view>

struct LanguageFile {
    int id = 0;
    std::string lang;
    std::map<std::string, std::string, std::less<>> texts;  // key -> translation

    // Throws one DataError listing every fault.
    static LanguageFile parse(std::string_view text, std::string displayName);
};
