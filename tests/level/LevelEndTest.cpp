/*
 * Runs the level controller beneath a listening parent and checks when, how often and with what
 * result the level ends. A win needs the waves marked as completed and no object left with the
 * enemy tag; the controls then go off, the fade runs, and its end sends the result up to the
 * parent. A loss skips the fade. The controller's flags are static and are cleared when it starts,
 * so a test must set them after building its scene.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.h"
#include "level/Fade_Manager_F.h"
#include "level/GameManager.h"
#include "tests/level/LevelTestScene.h"

namespace {

// The HUD above the level controller: what reaches it on the way up.
class HudListener : public engine::Component {
    KE_COMPONENT(HudListener, engine::Component)
  public:
    static void bindOperations(engine::Operations<HudListener>& ops) {
        // The names have to be the controller's own constants, since messages find their handler
        // by name.
        ops.bind<&HudListener::game_ended>(GameManager::kGameEnded);
        ops.bind<&HudListener::make_controls_false>(GameManager::kMakeControlsFalse);
    }
    void game_ended(bool won) {
        results.push_back(won);
        endedAt = object().world().time().time;
    }
    void make_controls_false() { ++controlsOff; }
    std::vector<bool> results;
    int controlsOff = 0;
    double endedAt = -1.0;
};

struct EndScene : LevelTestScene {
    explicit EndScene(bool withFade = true) {
        engine::SceneObject* gui = world.createObject("InGameGui");
        hud = gui->addComponent<HudListener>();
        engine::SceneObject* controller = world.createObject("GameManager", gui);
        // Made a child of the listener's object, because the result travels upwards from the
        // controller.
        controller->setTag(GameManager::kHudTag);
        if (withFade) {
            engine::SceneObject* fadeObject = world.createObject("Fade");
            fade = fadeObject->addComponent<Fade_Manager_F>();
            fade->fadeImage = fadeObject->addComponent<engine::Image>();
            fadeObject->setActive(false);
        }
        manager = controller->addComponent<GameManager>();
        manager->fade_image = fade;
        // Lets the controller start and clear its static flags before a test sets them.
        world.step(kFrame);
    }
    engine::SceneObject* enemy() {
        engine::SceneObject* e = world.createObject("Enemy");
        e->setTag(GameManager::kEnemyTag);
        return e;
    }

    HudListener* hud;
    Fade_Manager_F* fade = nullptr;
    GameManager* manager;
};

// The values are written before the scene exists, as if left over from an earlier level; they
// outlive any one controller because they are static.
TEST(GameManager, FlagsStartClearForEachLevel) {
    GameManager::is_game_ended = true;
    GameManager::total_enemies_killed = 9;
    GameManager::waves_completed = true;
    EndScene s;
    EXPECT_FALSE(GameManager::is_game_ended);
    EXPECT_EQ(GameManager::total_enemies_killed, 0);
    EXPECT_FALSE(GameManager::waves_completed);
}

TEST(GameManager, TheWinWaitsForTheLastEnemyAndEndsOneFadeLater) {
    EndScene s;
    engine::SceneObject* first = s.enemy();
    engine::SceneObject* second = s.enemy();
    GameManager::waves_completed = true;
    s.world.advance(2.0f, kFrame);
    EXPECT_TRUE(s.hud->results.empty());
    EXPECT_EQ(s.hud->controlsOff, 0);

    first->setTag("dead");  // retagged as it dies, then gone
    s.world.destroy(first);
    s.world.advance(0.5f, kFrame);
    EXPECT_TRUE(s.hud->results.empty());

    // This one is retagged but not destroyed, so the win must go by the tag and not wait for the
    // object to disappear.
    second->setTag("dead");  // a dying enemy is retagged before it goes
    s.world.step(kFrame);
    const double lastGone = s.world.time().time;
    EXPECT_EQ(s.hud->controlsOff, 1);
    // The mark is used up as the win begins, so later frames do not begin it again.
    EXPECT_FALSE(GameManager::waves_completed);
    s.world.advance(0.5f, kFrame);
    EXPECT_TRUE(s.fade->object().activeSelf());
    // Half a second into a fade of one second gives an alpha of about 0.5; the further 0.6 seconds
    // carry it past the end.
    EXPECT_NEAR(s.fade->fadeImage->color.a, 0.5f, 0.05f);
    EXPECT_TRUE(s.hud->results.empty());
    s.world.advance(0.6f, kFrame);
    ASSERT_EQ(s.hud->results, std::vector<bool>{true});
    EXPECT_NEAR(s.hud->endedAt - lastGone, GameManager::kWinFadeSeconds, 2 * kFrame);
    EXPECT_TRUE(GameManager::is_game_ended);
    EXPECT_FALSE(s.fade->object().activeSelf());
    s.world.advance(1.0f, kFrame);
    EXPECT_EQ(s.hud->results.size(), 1u);  // once per level
}

TEST(GameManager, ALossEndsAtOnceAndNothingEndsBeforeTheWavesAreDone) {
    EndScene s;
    s.world.advance(1.0f, kFrame);
    EXPECT_TRUE(s.hud->results.empty());  // no enemy about, but waves still to come
    s.manager->object().sendMessage(GameManager::Op::game_lost_called);
    ASSERT_EQ(s.hud->results, std::vector<bool>{false});
    EXPECT_TRUE(GameManager::is_game_ended);
}

TEST(GameManager, WithoutAFadeTheWinEndsTheLevelAtOnce) {
    EndScene s(false);
    GameManager::waves_completed = true;
    s.world.step(kFrame);
    EXPECT_EQ(s.hud->results, std::vector<bool>{true});
}

// The false passed to Fade is the direction, not the outcome: the transition starts at 1 and runs
// down to 0. Halfway through the 0.5 seconds the alpha is about 0.5, and at the end the HUD still
// hears of a win.
TEST(Fade_Manager_F, FadesBackToClearAndReportsToTheHud) {
    EndScene s;
    s.fade->object().setActive(true);
    s.fade->Fade(false, 0.5f);
    EXPECT_FLOAT_EQ(s.fade->transition, 1.0f);
    s.world.advance(0.25f, kFrame);
    EXPECT_NEAR(s.fade->fadeImage->color.a, 0.5f, 0.05f);
    s.world.advance(0.3f, kFrame);
    EXPECT_FALSE(s.fade->is_in_Transition);
    EXPECT_EQ(s.hud->results, std::vector<bool>{true});
}

}  // namespace
