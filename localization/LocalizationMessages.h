#pragma once
// The named messages of the language code, declared once for senders and receivers.

namespace LocalizationMessages {

// A translation table hands a word-bound label its text (string argument).
inline constexpr const char* translated_text_is = "translated_text_is";

}  // namespace LocalizationMessages
