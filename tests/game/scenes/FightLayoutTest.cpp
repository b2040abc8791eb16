// The level's touch controls as a thumb meets them: no two targets share a spot, none covers
// the middle of the screen where the fighter and the enemy in front of him stand, the combo
// counter shows clear of them, and each power's cool-down sweeps over its own button; the pause
// screen's shade dims all of it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "autoplay/InputDriving.h"
#include "combat/UIButton.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"
#include "game/hud/IngameHud.h"
#include "game/scenes/FightControls.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/LevelPanels.h"
#include "game/scenes/LevelScene.h"
#include "progression/game_data.h"
#include "tests/game/scenes/OpenLevel.h"
#include "tests/game/scenes/TouchTargets.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// 16:9, a tall phone and two 4:3 tablets
const glm::vec2 kScreens[] = {{1280, 720}, {2400, 1080}, {1024, 768}, {2048, 1536}};

// Whether `o` is `root` or lies below it.
bool under(const engine::SceneObject* o, const engine::SceneObject* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

engine::UiRect rectOf(engine::World& world, const char* name) {
    engine::SceneObject* o = nullptr;
    for (engine::SceneObject* each : world.objects(true))
        if (each->name() == name) o = each;  // shown or not: the combo waits hidden
    if (!o) ADD_FAILURE() << "no " << name;
    auto* r = o ? o->getComponent<engine::RectTransform>() : nullptr;
    return r ? r->screenRect() : engine::UiRect{};
}
}  // namespace

TEST(FightLayout, TouchTargetsNeitherOverlapNorCoverTheFightOnAPhoneOrATablet) {
    for (glm::vec2 screen : kScreens) {
        SCOPED_TRACE(screenName(screen));
        engine::World world;
        ASSERT_TRUE(openLevelOn(world, 2, screen));
        world.advance(1.0f, kFrame);

        const std::vector<TouchTarget> targets = touchTargets(world);
        ASSERT_GT(targets.size(), 10u);
        // Where the fighter and the enemy he faces stand in the level camera's frame.
        const engine::UiRect fight{screen.x * 0.36f, screen.y * 0.3f, screen.x * 0.26f,
                                   screen.y * 0.45f};
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const TouchTarget& a = targets[i];
            EXPECT_FALSE(a.rect.overlaps(fight)) << a.name << " covers the fight";
            for (std::size_t j = i + 1; j < targets.size(); ++j)
                EXPECT_FALSE(a.rect.overlaps(targets[j].rect))
                    << a.name << " / " << targets[j].name;
            EXPECT_FALSE(a.rect.overlaps(rectOf(world, "Combo"))) << "the combo covers " << a.name;
        }
        // Each power's cool-down sweeps over its own button.
        for (auto [button, overlay] : {std::pair{kFirePowerButtonName, kHurricaneSlotName},
                                       std::pair{kMeteorPowerButtonName, kSwordSlotName}}) {
            const engine::UiRect b = rectOf(world, button);
            const engine::UiRect o = rectOf(world, overlay);
            EXPECT_NEAR(o.center().x, b.center().x, 1.0f) << overlay;
            EXPECT_NEAR(o.center().y, b.center().y, 1.0f) << overlay;
        }
    }
}

TEST(FightLayout, ThePauseShadeCoversTheWholeScreenOverTheControls) {
    for (glm::vec2 screen : kScreens) {
        SCOPED_TRACE(screenName(screen));
        engine::World world;
        ASSERT_TRUE(openLevelOn(world, 2, screen));
        world.advance(1.0f, kFrame);
        ASSERT_TRUE(InputDriving::tapButton(world, kPauseButtonName));
        world.step(kFrame);
        const engine::SceneObject* shade = world.find(kPausePanelName);
        const engine::SceneObject* controls = world.find("FightControls");
        ASSERT_NE(shade, nullptr);
        ASSERT_NE(controls, nullptr);

        const auto& items = world.system<engine::UiSystem>().drawList().items;
        std::size_t shadeAt = items.size();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].object == shade) shadeAt = i;
        ASSERT_LT(shadeAt, items.size()) << "the shade is not drawn";
        const engine::UiRect covered =
            engine::UiRect::intersection(items[shadeAt].screenRect, {0, 0, screen.x, screen.y});
        EXPECT_EQ(covered.size(), screen) << "the shade leaves part of the screen bright";
        int controlsDrawn = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!under(items[i].object, controls)) continue;
            ++controlsDrawn;
            EXPECT_LT(i, shadeAt) << items[i].object->name() << " is drawn over the shade";
            // And a thumb on a control meets the shade, not the control.
            EXPECT_EQ(world.system<engine::UiSystem>().findTopmost(items[i].screenRect.center()),
                      shade)
                << items[i].object->name();
        }
        EXPECT_GT(controlsDrawn, 10) << "the controls are not on screen behind the pause";
    }
}
