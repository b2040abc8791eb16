/*
 * Checks the game's screens: a manager that shows and closes them by name, a fader that darkens or
 * clears an overlay, the restart after a defeat and the blinking hand hint. ScreensScene builds
 * the canvas and the fader, and the tests add panels and then the manager, which switches off the
 * panels it knows when it wakes. A panel that should be up beforehand therefore has to be switched
 * on after the manager is made. Fades and blinks run in game time, so the tests advance the world
 * in fixed frames to reach a chosen moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/InputManager.h"
#include "combat/PlayerCombat.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilders.h"
#include "level/HandPointer.h"
#include "level/UIFader.h"
#include "level/UIManager.h"
#include "tests/level/LevelTestScene.h"

namespace {

struct ScreensScene : LevelTestScene {
    ScreensScene() {
        // The log is shared between scenes, so lines left by an earlier test would upset the
        // checks that search or count it.
        engine::Log::clear();
        canvas = engine::createCanvas(world, "UI");
        // The fader sits on a holder that stays on; the overlay it fades is its child.
        engine::SceneObject* holder = engine::createWidget(world, "Fader", canvas);
        engine::SceneObject* overlay = engine::createWidget(world, "Overlay", holder);
        image = overlay->addComponent<engine::Image>();
        image->color = {0.0f, 0.0f, 0.0f, 0.0f};
        fader = holder->addComponent<UIFader>();
        fader->img = image;
        overlay->setActive(false);
    }
    engine::SceneObject* panel(const std::string& name) {
        engine::SceneObject* p = engine::createWidget(world, name, canvas);
        panels.push_back(p);
        return p;
    }
    // The manager is added last, the way a scene wakes it after its screens.
    UIManager* manager(std::vector<UI_Screen> screens, bool withFader = true) {
        engine::SceneObject* holder = world.createObject("UIManager");
        // The object stays inactive until its list and fader are set, because the manager goes
        // through its screens as it wakes.
        holder->setActive(false);
        auto* m = holder->addComponent<UIManager>();
        m->UIMenus = std::move(screens);
        if (withFader) m->UI_fader = fader;
        holder->setActive(true);
        return m;
    }
    void input(INPUTTYPE type) {
        // The touch controls depend on this input type, so it is set before a screen is shown.
        world.createObject("InputManager")->addComponent<InputManager>()->inputType = type;
    }
    void seconds(float s) { world.advance(s, kFrame); }

    engine::SceneObject* canvas;
    engine::Image* image;
    UIFader* fader;
    std::vector<engine::SceneObject*> panels;
};

TEST(UIManager, WakesWithEveryScreenOffAndSurvivesSceneLoads) {
    ScreensScene s;
    engine::SceneObject* pause = s.panel("Pause");
    // An entry holds a name, its object and whether the screen wants the touch controls. The one
    // without an object is logged at waking and doesn't stop the others from being switched off.
    UIManager* m = s.manager({{"Pause", pause, false}, {"Missing", nullptr, false}});
    EXPECT_FALSE(pause->activeSelf());
    EXPECT_TRUE(engine::Log::contains("Null ref found in UI with name: Missing"));
    EXPECT_TRUE(m->object().survivesSceneLoads());
}

// The game over screen isn't in this manager's list. The name is still accepted: the open screens
// close, the fade runs, and nothing is logged, unlike a listed name whose object is null.
TEST(UIManager, ShowingAnUnknownNameClosesEveryScreenAndStillFadesTheOverlayIn) {
    ScreensScene s;
    engine::SceneObject* a = s.panel("A");
    engine::SceneObject* b = s.panel("B");
    UIManager* m = s.manager({{"A", a, false}, {"B", b, false}});
    a->setActive(true);
    b->setActive(true);
    // Drops anything logged while the manager woke, so the empty log below speaks for ShowMenu
    // alone.
    engine::Log::clear();

    m->ShowMenu(UIManager::kGameOver);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(engine::Log::lines().empty());
    EXPECT_TRUE(s.fader->object().activeSelf());
    s.seconds(0.35f);  // past the fade's start delay: the overlay is up, fully dark
    EXPECT_TRUE(s.image->object().activeSelf());
    EXPECT_GT(s.image->alpha(), 0.8f);
    s.seconds(0.6f);  // the fade in has cleared it and switched it off
    EXPECT_FLOAT_EQ(s.image->alpha(), 0.0f);
    EXPECT_FALSE(s.image->object().activeSelf());
}

// Three entries share one name and the middle one has no object. Both real panels must open, so
// the search can't stop at the first match or at the gap, and the gap is logged once.
TEST(UIManager, ShowsEveryEntryOfTheNameAndLogsTheMissingOnes) {
    ScreensScene s;
    engine::SceneObject* first = s.panel("First");
    engine::SceneObject* second = s.panel("Second");
    engine::SceneObject* other = s.panel("Other");
    UIManager* m = s.manager({{"Win", first, false},
                              {"Other", other, false},
                              {"Win", nullptr, false},
                              {"Win", second, false}},
                             false);
    other->setActive(true);
    engine::Log::clear();

    m->ShowMenu("Win", false);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    EXPECT_TRUE(other->activeSelf());  // not asked to close the others
    EXPECT_EQ(engine::Log::count("no menu found with name: Win"), 1u);
    // Nothing matches, but closing the others is the default, so this call shuts the open panels.
    m->ShowMenu("win");  // names match exactly, case and all
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(other->activeSelf());
    m->ShowMenu("Win");
    // Closing also reaches both panels of the name.
    m->CloseMenu("Win");
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
}

// With a touch screen the controls take the value the shown screen asks for. With a keyboard or
// joypad they keep their earlier state, which the rows test from both sides.
TEST(UIManager, TouchControlsFollowTheScreenOnlyOnATouchScreen) {
    struct Case {
        INPUTTYPE input;
        bool screenWantsControls;
        bool controlsUpBefore;
        bool controlsUpAfter;
    };
    const Case cases[] = {
        {INPUTTYPE::TOUCHSCREEN, true, false, true}, {INPUTTYPE::TOUCHSCREEN, false, true, false},
        {INPUTTYPE::KEYBOARD, true, false, false},  // untouched either way
        {INPUTTYPE::KEYBOARD, false, true, true},    {INPUTTYPE::JOYPAD, false, true, true},
    };
    for (const Case& c : cases) {
        ScreensScene s;
        s.input(c.input);
        engine::SceneObject* pause = s.panel("Pause");
        engine::SceneObject* controls = s.panel("Controls");
        UIManager* m = s.manager({{"Pause", pause, c.screenWantsControls},
                                  {UIManager::kTouchScreenControls, controls, true}});
        controls->setActive(c.controlsUpBefore);
        // The others are left open, so a change in the controls comes from the input rule and not
        // from closing the rest.
        m->ShowMenu("Pause", false);
        EXPECT_TRUE(pause->activeSelf());
        EXPECT_EQ(controls->activeSelf(), c.controlsUpAfter)
            << "input " << static_cast<int>(c.input) << ", screen wants controls "
            << c.screenWantsControls;
    }
}

TEST(UIFader, FadesRunInGameTimeAndEndAtTheirTargetAlpha) {
    struct Case {
        UIFader::FADE direction;
        float duration;
        float endAlpha;
        bool onAtEnd;
    };
    const Case cases[] = {
        {UIFader::FADE::FadeIn, 1.0f, 0.0f, false},
        {UIFader::FADE::FadeOut, 1.0f, 1.0f, true},
        // A fade of no length ends on its first step.
        {UIFader::FADE::FadeIn, 0.0f, 0.0f, false},
        {UIFader::FADE::FadeOut, 0.0f, 1.0f, true},
    };
    for (const Case& c : cases) {
        ScreensScene s;
        s.image->color = {0.1f, 0.2f, 0.3f, 0.5f};
        s.fader->Fade(c.direction, c.duration, 0.0f);
        if (c.duration == 0.0f) {
            s.world.step(kFrame);
            s.world.step(kFrame);
        } else {
            s.seconds(0.5f);
            EXPECT_NEAR(s.image->alpha(), 0.5f, 0.05f);  // halfway either way
            s.seconds(0.6f);
        }
        EXPECT_FLOAT_EQ(s.image->alpha(), c.endAlpha) << "duration " << c.duration;
        EXPECT_EQ(s.image->object().activeSelf(), c.onAtEnd) << "duration " << c.duration;
        EXPECT_FLOAT_EQ(s.image->color.r, 0.1f);  // only the alpha changes
        EXPECT_FLOAT_EQ(s.image->color.b, 0.3f);
    }
}

// With a delay of 1 s and a fade of 0.5 s, the overlay is off at 0.9 s, on at 1.1 s and fully dark
// by 1.7 s.
TEST(UIFader, WaitsItsStartDelayAndSkipsWithoutAnImage) {
    ScreensScene s;
    s.fader->Fade(UIFader::FADE::FadeOut, 0.5f, 1.0f);
    s.seconds(0.9f);
    EXPECT_FALSE(s.image->object().activeSelf());
    s.seconds(0.2f);
    EXPECT_TRUE(s.image->object().activeSelf());
    s.seconds(0.6f);
    EXPECT_FLOAT_EQ(s.image->alpha(), 1.0f);

    s.fader->img = nullptr;
    // With an image this fade of no length would clear the overlay at once, so an alpha still at 1
    // shows it was skipped.
    s.fader->Fade(UIFader::FADE::FadeIn, 0.0f, 0.0f);
    s.seconds(0.1f);
    EXPECT_FLOAT_EQ(s.image->alpha(), 1.0f);
}

// The order matters: the HUD stays up while the overlay darkens, and the screens change once it is
// dark. At 2.7 s the HUD is still there, at 3.4 s the game over screen has replaced it.
TEST(PlayerRestart, DarkensTheOverlayThenShowsTheGameOverScreen) {
    ScreensScene s;
    engine::SceneObject* gameOver = s.panel("GameOver");
    engine::SceneObject* hud = s.panel("Hud");
    s.manager({{UIManager::kGameOver, gameOver, false}, {"Hud", hud, false}});
    hud->setActive(true);
    auto* fighter = s.world.createObject("Fighter")->addComponent<PlayerCombat>();
    // The restart routine is started directly, so the fighter needn't be beaten first.
    fighter->startRoutine("ReStartLevel", fighter->ReStartLevel());

    s.seconds(2.0f + 0.7f);  // the wait, then halfway through the darkening
    EXPECT_TRUE(s.image->object().activeSelf());
    EXPECT_NEAR(s.image->alpha(), 0.5f, 0.1f);
    EXPECT_TRUE(hud->activeSelf());
    s.seconds(0.7f);
    EXPECT_FALSE(hud->activeSelf());
    EXPECT_TRUE(gameOver->activeSelf());
}

// The hand image is a child that starts hidden, while the component sits on its parent, which
// stays active and can go on counting.
struct HintScene : LevelTestScene {
    HintScene() {
        engine::SceneObject* hint = world.createObject("HandPointer");
        child = world.createObject("Hand", hint);
        child->setActive(false);
        hand = hint->addComponent<HandPointer>();
        hand->delayBeforeStart = 1.0f;
    }
    // Game time of the first blink within `seconds`, or -1.
    double firstBlinkWithin(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) {
            world.step(kFrame);
            if (hand->blinkTimer() > 0.0f) return world.time().time;
        }
        return -1.0;
    }
    engine::SceneObject* child;
    HandPointer* hand;
};

// The activations come half a second apart with a delay of 1 s. If the first one counted, the
// blink would come 1 s after it; restarted by the second it comes about 1.5 s after, so the bound
// of 1.2 s tells the two apart.
TEST(HandPointer, TheLaterActivationSetsTheFirstBlink) {
    HintScene s;
    s.world.step(kFrame);
    const double first = s.world.time().time;
    s.hand->ActivateHandPointer();
    EXPECT_TRUE(s.child->activeSelf());
    s.world.advance(0.5f, kFrame);
    const double second = s.world.time().time;
    s.hand->ActivateHandPointer();
    const double blink = s.firstBlinkWithin(2.0f);
    EXPECT_GT(blink, first + 1.2);
    // Two frames of slack, as a blink can be seen only at a frame's end.
    EXPECT_NEAR(blink, second + 1.0, 2 * kFrame);
}

TEST(HandPointer, BlinksWhileActiveAndStopsWhenSwitchedOff) {
    HintScene s;
    s.hand->speed = 1.0f;
    s.hand->ActivateHandPointer();
    ASSERT_GT(s.firstBlinkWithin(1.5f), 0.0);
    s.world.advance(1.05f, kFrame);  // the timer ran out and came back up: a second blink
    EXPECT_GT(s.hand->blinkTimer(), 0.9f);
    s.hand->DeActivateHandPointer();
    EXPECT_FALSE(s.child->activeSelf());
    EXPECT_FALSE(s.hand->HandActive);
    // Longer than the running blink needs to fade, so a timer above zero here would mean a new
    // blink had started.
    s.world.advance(1.2f, kFrame);
    EXPECT_LE(s.hand->blinkTimer(), 0.0f);
}

}  // namespace
