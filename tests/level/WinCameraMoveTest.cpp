#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "combat/UnitAnimator.h"
#include "engine/core/InputState.h"
#include "engine/render/Camera.h"
#include "level/FollowCameraRig.h"
#include "level/WinCameraMove.h"
#include "tests/level/LevelTestScene.h"

namespace {

constexpr float kStandingHeight = 1.8f;

struct WinScene : LevelTestScene {
    explicit WinScene(float facingX) {
        player = addPlayer({2, 0, -0.5f});
        // The fighter's model turns to face the fight; the unit object itself never turns.
        engine::SceneObject* model = world.createObject("Model", player);
        model->addComponent<UnitAnimator>();
        model->transform().setLocalRotation(
            glm::quatLookAt(-glm::vec3(facingX, 0.0f, 0.0f), glm::vec3(0, 1, 0)));
        rig = buildFollowCameraRig(world);
        world.input().screenSize = {2400.0f, 1080.0f};
        world.runFrames(30);
        main = engine::Camera::main(world);
        win = rig->getComponentInChildren<WinCameraMove>(true);
    }
    engine::Camera* winCamera() const { return win->object().getComponent<engine::Camera>(); }
    glm::vec3 onScreen(const glm::vec3& p) const { return winCamera()->worldToScreenPoint(p); }
    glm::vec3 chest() const {
        return player->transform().position() + glm::vec3(0, win->lookHeight, 0);
    }
    glm::vec3 camera() const { return win->transform().position(); }

    engine::SceneObject* player;
    engine::SceneObject* rig;
    engine::Camera* main = nullptr;
    WinCameraMove* win = nullptr;
};

// Degrees between the fighter's front and the camera, seen from above.
float degreesFromFront(const WinScene& s, float facingX) {
    const glm::vec3 to = s.camera() - s.player->transform().position();
    const glm::vec2 flat = glm::normalize(glm::vec2(to.x, to.z));
    return glm::degrees(std::acos(glm::dot(flat, glm::vec2(facingX, 0.0f))));
}

}  // namespace

TEST(WinCamera, SleepsOnTheRigAndDrawsOverTheFightCameraOnceSwitchedOn) {
    WinScene s(-1.0f);
    ASSERT_NE(s.win, nullptr);
    EXPECT_FALSE(s.win->object().activeSelf());
    EXPECT_EQ(s.win->object().name(), "CamAfterWin");
    EXPECT_EQ(engine::Camera::current(s.world), s.main);
    s.win->object().setActive(true);
    s.world.step(kFrame);
    EXPECT_EQ(engine::Camera::current(s.world), s.winCamera());
    EXPECT_EQ(engine::Camera::main(s.world), s.main) << "the fight camera stays the main one";
}

TEST(WinCamera, SwingsFromTheFightViewRoundToTheWinnersFrontAndKeepsThemFramed) {
    for (float facing : {-1.0f, 1.0f}) {
        SCOPED_TRACE(facing);
        WinScene s(facing);
        // The last blow carried the fighter on a step; the damped fight camera lags behind.
        s.player->transform().setPosition({2.0f + facing, 0, -0.5f});
        s.world.step(kFrame);
        const glm::vec3 fightPosition = s.main->transform().position();
        const glm::vec3 fightForward = s.main->transform().forward();
        s.win->object().setActive(true);
        s.world.step(kFrame);
        // The first frame is the fight camera's own view: the cut does not show.
        EXPECT_LT(glm::distance(s.camera(), fightPosition), 0.05f);
        EXPECT_GT(glm::dot(s.win->transform().forward(), fightForward), 0.999f);

        // All the way round it stays on the street's open side, where the fight camera was.
        float nearest = glm::distance(s.camera(), s.chest());
        for (int frame = 0; frame < 120; ++frame) {
            s.world.step(kFrame);
            EXPECT_GT(s.camera().z, s.player->transform().position().z + 1.0f) << frame;
            nearest = std::min(nearest, glm::distance(s.camera(), s.chest()));
        }
        // Swung round: in front of the fighter, close, a little low, the chest in the middle
        // and the whole body in the picture.
        const glm::vec2 screen = s.winCamera()->screenSize();
        EXPECT_NEAR(degreesFromFront(s, facing), s.win->angleFromFront, 8.0f);
        EXPECT_NEAR(glm::distance(s.camera(), s.chest()), nearest, 0.01f);
        EXPECT_LT(nearest, 4.0f);
        EXPECT_LT(s.camera().y, s.chest().y);
        const glm::vec3 chest = s.onScreen(s.chest());
        EXPECT_NEAR(chest.x, screen.x / 2.0f, screen.x * 0.02f);
        EXPECT_NEAR(chest.y, screen.y / 2.0f, screen.y * 0.02f);
        const glm::vec3 feet = s.onScreen(s.player->transform().position());
        const glm::vec3 head =
            s.onScreen(s.player->transform().position() + glm::vec3(0, kStandingHeight, 0));
        EXPECT_GT(feet.y, 0.0f);
        EXPECT_LT(head.y, screen.y);
        EXPECT_GT(head.y - feet.y, screen.y * 0.6f) << "the winner fills the picture";

        // It goes on drifting round while the celebration plays, never as far as the side.
        const float swungTo = degreesFromFront(s, facing);
        s.world.runFrames(600);
        EXPECT_GT(degreesFromFront(s, facing), swungTo + 5.0f);
        EXPECT_LT(degreesFromFront(s, facing), 75.0f);
        EXPECT_NEAR(s.onScreen(s.chest()).x, screen.x / 2.0f, screen.x * 0.02f);
    }
}

TEST(WinCamera, SwitchedOnAgainItStartsOverFromWhereTheFightCameraIs) {
    WinScene s(-1.0f);
    s.win->object().setActive(true);
    s.world.runFrames(200);
    s.win->object().setActive(false);
    s.player->transform().setPosition({-3, 0, -0.5f});
    s.world.runFrames(240);  // the fight camera follows the fighter over
    s.win->object().setActive(true);
    s.world.step(kFrame);
    EXPECT_LT(glm::distance(s.camera(), s.main->transform().position()), 0.05f);
    s.world.runFrames(120);
    EXPECT_NEAR(s.onScreen(s.chest()).x, s.winCamera()->screenSize().x / 2.0f, 30.0f);
}
