#pragma once
// A label whose text is a number fixed when it was made (a level's number, a pack's "x3"): each
// time it is enabled it shows that text with its digits in the chosen language's (Arabic
// ٣ for 3). The Western text it was made with is kept, so a change of language is followed.
#include <string>

#include "engine/core/Component.h"

class NumberText : public engine::Component {
    KE_COMPONENT(NumberText, engine::Component)

  public:
    std::string written;  // the authored text, Western digits
    bool taken = false;

    void onEnable() override;
};
