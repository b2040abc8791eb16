#pragma once
// The chosen fighter's portrait and name on the HUD: the picture on this object's own image,
// the name on its label. Both lists are indexed by fighter number; entry 0 holds no fighter.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Label.h"

class Ingame_Player_Image_Name : public engine::Component {
    KE_COMPONENT(Ingame_Player_Image_Name, engine::Component)

  public:
    std::vector<std::string> Players_Images;  // picture names
    std::vector<std::string> Players_Names;
    engine::Ref<engine::Label> Player_Name_Text;
    int character_number = 0;  // the fighter shown

    void awake() override { showChosen(); }
    void onEnable() override { showChosen(); }
    void start() override { showChosen(); }

  private:
    void showChosen();
};
