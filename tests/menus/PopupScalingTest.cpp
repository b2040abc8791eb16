// The pop-in of a menu card: it grows to its full size and then shows its buttons, while the
// game runs and while it is paused (a store over a paused level) alike.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "menus/popup_scaling.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

template <class Pop>
struct Card {
    Card() {
        engine::SceneObject* card = world.createObject("Card");
        buttons = world.createObject("Buttons");
        pop = card->addComponent<Pop>();
        pop->speed = 2.0f;
        pop->next_obj = {engine::ObjectRef(buttons)};
    }
    // Frames until the buttons show, at most `limit`.
    int framesUntilButtons(int limit = 400) {
        for (int i = 1; i <= limit; ++i) {
            world.step(kFrame);
            if (buttons->activeSelf()) return i;
        }
        return -1;
    }
    engine::World world;
    Pop* pop = nullptr;
    engine::SceneObject* buttons = nullptr;
};

TEST(PopupScaling, APausedGameStillPopsTheCardInThreeHundredthsAFrame) {
    const struct {
        float timeScale;
        int frames;  // until the buttons show
    } cases[] = {
        {1.0f, 30},  // speed 2: half a second of frames
        {0.0f, 34},  // paused: 0.03 a frame, so 34 frames to reach 1
        {0.1f, 30},  // slow enough to count as paused, and its own slow time adds up too
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timeScale);
        Card<popup_scaling> card;
        card.world.time().timeScale = c.timeScale;
        EXPECT_NEAR(card.framesUntilButtons(), c.frames, 1);
        EXPECT_NEAR(card.pop->transform().localScale().x, card.pop->final_scale_factor, 1e-4f);
    }
}

TEST(PopupScaling, EachOpeningPopsAgainAndTheDisableKindShowsItsButtonsHalfWay) {
    Card<popup_scaling> full;
    Card<popup_scaling_disable> half;
    for (auto* world : {&full.world, &half.world})
        world->time().timeScale = 0.0f;
    EXPECT_NEAR(full.framesUntilButtons(), 34, 1);
    EXPECT_NEAR(half.framesUntilButtons(), 17, 1);

    // Closed and opened again: small again, buttons hidden until it has landed once more.
    full.pop->object().setActive(false);
    full.pop->object().setActive(true);
    EXPECT_FALSE(full.buttons->activeSelf());
    EXPECT_NEAR(full.pop->transform().localScale().x, full.pop->initial_scale_factor, 1e-4f);
    EXPECT_NEAR(full.framesUntilButtons(), 34, 1);
}

}  // namespace
