#pragma once
// A translation table's words in data/lang/words/<language>.xml:
//
//   <Words LANG="English">
//     <word name="RateUs">RATE US</word>     one <word> per entry of Word_is, named as it is
//     ...
//   </Words>
//
// Every word of the list must be there exactly once, with a text that is not empty; a name
// the list does not know is refused too, so a misspelt one cannot hide a missing row.
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Resources;
}

class WordTableFile {
  public:
    // The rows in Word_is order; throws one DataError naming the file, the element and the
    // line of every fault.
    static std::vector<std::string> parse(std::string_view text, std::string displayName);
    // The rows of a file under the data root; a missing or refused file is logged and gives
    // no rows, so labels keep the text they have.
    static std::vector<std::string> load(engine::Resources& resources, std::string_view name);
};
