#pragma once
// The desktop controls card: which key does what. F1 shows and hides it; the first time the
// game runs on a machine without a touch screen it comes up by itself for a few seconds.
// It never takes touches, so the fight buttons under it keep working.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

struct ControlsHelpRow {
    std::string keys;
    std::string action;
};

class ControlsHelpPanel : public engine::Component {
    KE_COMPONENT(ControlsHelpPanel, engine::Component)

  public:
    // Operations reached by name (messages, delayed calls, clip events, buttons).
    struct Op {
        KE_NAME(Show);
        KE_NAME(Hide);
        KE_NAME(Toggle);
    };
    static void bindOperations(engine::Operations<ControlsHelpPanel>& ops);

    static constexpr const char* kTitle = "Controls";
    // Remembers that the card came up once by itself, so it does not nag on every level.
    static constexpr const char* kShownKey = "controls_help_shown";
    static constexpr const char* kAutoHideRoutine = "AutoHide";

    std::string toggleKey = "f1";
    float firstShowSeconds = 6.0f;  // real time: the level opens paused
    float fadeSeconds = 0.4f;

    // The keyboard layout, in the order the card lists it.
    static const std::vector<ControlsHelpRow>& desktopLayout();

    // A canvas of its own, sorted above the HUD and the pause screen, holding the card of
    // these rows (a scene with keys of its own adds them to the desktop layout).
    static ControlsHelpPanel* create(engine::World& world,
                                     std::vector<ControlsHelpRow> rows = desktopLayout(),
                                     int sortOrder = 90);

    // The rows the card is built from when the panel wakes.
    std::vector<ControlsHelpRow> rows = desktopLayout();

    void awake() override;
    void start() override;
    void update() override;

    void Show();
    void Hide();
    void Toggle();
    bool isShown() const;

    engine::SceneObject* card() const { return card_.get(); }

  private:
    void buildCard();
    engine::Routine autoHide();

    engine::ObjectRef card_;
};
