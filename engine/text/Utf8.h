#pragma once
// UTF-8 to code points and back, for the steps that look at text letter by letter.
#include <string>
#include <string_view>

namespace engine {

std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

}  // namespace engine
