#pragma once
// A key-bound label: the text it was made with is its key, and each time it is enabled it
// shows that key's text from the language manager. The key is taken the first time a
// manager is there to ask, so the label keeps working after showing a translation.
#include <string>

#include "engine/core/Component.h"

class Langauge_Changer_UI_Text : public engine::Component {
    KE_COMPONENT(Langauge_Changer_UI_Text, engine::Component)

  public:
    static void bindOperations(engine::Operations<Langauge_Changer_UI_Text>& ops);

    std::string temp;  // the key
    bool save_orignal_word = false;

    void onEnable() override;
};
