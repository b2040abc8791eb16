/*
 * Keeps a list of named screens and switches their panels on and off. Showing one can hide the
 * rest first, then settles the touch controls and starts the overlay clearing. The touch controls
 * are an entry in the same list, so showing them goes back through ShowMenu with the hiding turned
 * off.
 */
#include "level/UIManager.h"

#include "combat/InputManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "level/UIFader.h"

void UIManager::awake() {
    DisableAllScreens();
    world().dontDestroyOnLoad(&object());
}

void UIManager::DisableAllScreens() {
    for (const UI_Screen& screen : UIMenus) {
        if (!screen.UI_Gameobject) {
            engine::Log::info("Null ref found in UI with name: " + screen.UI_Name);
            continue;
        }
        screen.UI_Gameobject->setActive(false);
    }
}

// Every entry with this name is shown, not just the first, and the overlay fades even when none
// matches.
void UIManager::ShowMenu(const std::string& name, bool disableAllScreens) {
    if (disableAllScreens) DisableAllScreens();
    // By index: showing the touch controls below walks the same list again.
    for (std::size_t i = 0; i < UIMenus.size(); ++i) {
        const UI_Screen& screen = UIMenus[i];
        if (screen.UI_Name != name) continue;
        if (!screen.UI_Gameobject) {
            engine::Log::info("no menu found with name: " + name);
            continue;
        }
        screen.UI_Gameobject->setActive(true);
        SetTouchScreenControls(screen);
    }
    if (UI_fader) {
        UI_fader->object().setActive(true);
        UI_fader->Fade(UIFader::FADE::FadeIn, 0.5f, 0.3f);
    }
}

void UIManager::CloseMenu(const std::string& name) {
    for (const UI_Screen& screen : UIMenus) {
        if (screen.UI_Name == name && screen.UI_Gameobject) screen.UI_Gameobject->setActive(false);
    }
}

void UIManager::SetTouchScreenControls(const UI_Screen& screen) {
    // Ends the recursion: ShowMenu comes back here for the touch controls' own entry.
    if (screen.UI_Name == kTouchScreenControls) return;
    InputManager* input = world().findObjectOfType<InputManager>();
    // Without touch input the controls stay as they are, so a ShowMenu that hid everything leaves
    // them hidden.
    if (!input || input->inputType != INPUTTYPE::TOUCHSCREEN) return;
    if (screen.showTouchControls) {
        ShowMenu(kTouchScreenControls, false);
    } else {
        CloseMenu(kTouchScreenControls);
    }
}

void UIManager::FadeOverlayOut(float duration) {
    if (!UI_fader) return;
    UI_fader->object().setActive(true);
    UI_fader->Fade(UIFader::FADE::FadeOut, duration, 0.0f);
}

void UIManager::bindOperations(engine::Operations<UIManager>& ops) {
    // The cast picks the one-argument overload, the one that hides the other screens first.
    ops.bind<static_cast<void (UIManager::*)(const std::string&)>(&UIManager::ShowMenu)>(
        Op::ShowMenu);
    ops.bind<&UIManager::CloseMenu>(Op::CloseMenu);
    ops.bind<&UIManager::DisableAllScreens>(Op::DisableAllScreens);
    ops.bind<&UIManager::FadeOverlayOut>(Op::FadeOverlayOut);
}
