#pragma once
// The named messages of the language code, declared once for senders and receivers.
#include "engine/script/Name.h"

namespace LocalizationMessages {

// A translation table hands a word-bound label its text (string argument).
inline const engine::Name translated_text_is{"translated_text_is"};

}  // namespace LocalizationMessages
