#include "localization/TextBinding.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "localization/Langauge_Changer_UI_Text.h"
#include "localization/Language_Changer.h"

Langauge_Changer_UI_Text& bindKeyText(engine::Label& label) {
    return *label.object().addComponent<Langauge_Changer_UI_Text>();
}

Language_Changer& bindWord(engine::Label& label, Word_is word, std::vector<std::string> ownTexts) {
    return *label.object().addComponent<Language_Changer>(word, std::move(ownTexts));
}
