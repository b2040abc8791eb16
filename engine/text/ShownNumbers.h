#pragma once
// Numbers as the interface shows them: coins, counts, prices, level numbers, times. Some
// languages write digits of their own (Arabic: ٠١٢٣٤٥٦٧٨٩), so every label that shows a number
// writes it through here; stored data, the log and the command line keep Western digits.
// The game tells the world which digits its chosen language writes through `ShownDigits`; a
// world nobody told writes Western digits.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class World;

// A world service. `zero` is asked each time a number is written, so a language chosen a
// moment ago shows in the next number written.
class ShownDigits {
  public:
    explicit ShownDigits(World&) {}
    std::function<char32_t()> zero;  // the zero of the digits to write; unset: '0'
};

std::string shownNumber(World& world, long long number);
// Every Western digit of `text` written in the shown digits ("01:23", "45%"); digits of
// their own bring their own percent sign (٤٥٪).
std::string shownDigits(World& world, std::string_view text);
// The same with the digits' zero given: U'0' leaves the text as it is.
std::string withDigits(std::string_view text, char32_t zero);
// The other way, for a number read back from a label: every decimal digit that the
// interface writes (Western, Arabic-Indic, Eastern Arabic-Indic) as a Western one, and the
// Arabic percent sign as '%'.
std::string westernDigits(std::string_view text);

}  // namespace engine
