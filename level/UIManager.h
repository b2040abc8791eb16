#pragma once
// Switches whole screens by name and fades the overlay in over each one it shows. It lives
// from its first scene until the program ends.
#include <string>
#include <vector>

#include "arena/LevelMessages.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "level/UI_Screen.h"

class UIFader;

class UIManager : public engine::Component {
    KE_COMPONENT(UIManager, engine::Component)

  public:
    static constexpr const char* kTouchScreenControls = "TouchScreenControls";
    static constexpr const char* kGameOver = "GameOver";
    static constexpr const char* kLevelComplete = "LevelComplete";

    // Operations reached by name (messages, delayed calls, clip events, buttons).
    struct Op {
        static inline const engine::Name& ShowMenu = LevelMessages::ShowMenu;
        KE_NAME(CloseMenu);
        static inline const engine::Name& DisableAllScreens = LevelMessages::DisableAllScreens;
        static inline const engine::Name& FadeOverlayOut = LevelMessages::FadeOverlayOut;
    };
    static void bindOperations(engine::Operations<UIManager>& ops);

    engine::Ref<UIFader> UI_fader;
    std::vector<UI_Screen> UIMenus;  // in scene order

    void awake() override;

    void ShowMenu(const std::string& name) { ShowMenu(name, true); }
    void ShowMenu(const std::string& name, bool disableAllScreens);
    void CloseMenu(const std::string& name);
    void DisableAllScreens();
    void SetTouchScreenControls(const UI_Screen& screen);

    // Darkens the overlay over `duration` game seconds: how code below this folder (the
    // fighter's restart routine) reaches the fader by name.
    void FadeOverlayOut(float duration);
};
