#pragma once
// The level's own panels, sized for a phone held sideways (1280x720 reference): the start
// panel with its big "TAP TO START" button, the first level's instructions, the HUD strip
// with the level's name and the level bar, the fade to black, and the result card that comes
// up when the level ends.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {
class World;
}

inline constexpr const char* kPlayButtonName = "PlayButton";
inline constexpr const char* kStartPanelName = "LevelStartPanel";
inline constexpr const char* kInfoPanelName = "InfoPanel";
inline constexpr const char* kResultCardName = "ResultCard";

// The start panel over the whole screen; its button runs `start_the_game` on `starter`.
engine::SceneObject* buildLevelStartPanel(engine::World& world, engine::SceneObject* canvas,
                                          int levelNumber, engine::SceneObject* starter);
engine::SceneObject* buildInfoPanel(engine::World& world, engine::SceneObject* canvas);
// The in-game strip: "LEVEL N" and the level bar (tagged "level_bar", filled left to right).
engine::SceneObject* buildLevelHudStrip(engine::World& world, engine::SceneObject* canvas,
                                        int levelNumber);
// The walk-on hint: "GO" with arrows toward the side the next enemies come from, off until a
// wave system switches it on.
engine::SceneObject* buildHandPointer(engine::World& world, engine::SceneObject* canvas);
// A black full-screen image, off; returns its object.
engine::SceneObject* buildFadeImage(engine::World& world, engine::SceneObject* canvas,
                                    const std::string& name);

// Shows the result card when "game_ended" reaches the HUD object: the level's result in big
// letters and the count of enemies down. The HUD's own results screen takes this over.
class LevelResultCard : public engine::Component {
    KE_COMPONENT(LevelResultCard, engine::Component)

  public:
    static void bindOperations(engine::Operations<LevelResultCard>& ops);

    engine::ObjectRef card;
    int levelNumber = 1;

    void game_ended(bool won);
    bool shown() const { return shown_; }
    bool won() const { return won_; }

  private:
    bool shown_ = false;
    bool won_ = false;
};

engine::SceneObject* buildResultCard(engine::World& world, engine::SceneObject* canvas);
