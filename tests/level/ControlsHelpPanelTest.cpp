/*
 * Drives the controls help card inside a small test world and checks its texts, the F1 key,
 * messages sent by name, touch blocking and the showing on a first run. HelpScene stores or leaves
 * out the kShownKey setting before it creates the panel, because that setting and touch support
 * decide whether the card comes up by itself. The tests then step frames or advance time and read
 * isShown(), the card's labels and graphics, and the alpha of its CanvasGroup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/InputState.h"
#include "engine/storage/Settings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "level/ControlsHelpPanel.h"
#include "tests/level/LevelTestScene.h"

namespace {

// Passing true makes the search take in inactive objects. The layout test needs that, since it
// reads the labels while the card is still hidden.
std::vector<std::string> textsOf(const engine::SceneObject& card) {
    std::vector<std::string> texts;
    for (engine::Label* label : card.getComponentsInChildren<engine::Label>(true))
        texts.push_back(label->text);
    return texts;
}

struct HelpScene : LevelTestScene {
    // A machine that has seen the card already, unless asked otherwise.
    explicit HelpScene(bool firstRun = false, bool touch = false) {
        // The setting and the touch flag have to be in place before the panel is created and
        // stepped: by the end of that first frame it has already decided whether to open.
        if (!firstRun) engine::settings(world).setInt(ControlsHelpPanel::kShownKey, 1);
        world.input().touchSupported = touch;
        panel = ControlsHelpPanel::create(world);
        world.step(kFrame);
    }
    // Press and release get a frame each, so a second call counts as a new press and not as a key
    // still held down.
    void pressF1() {
        world.input().press("f1");
        world.step(kFrame);
        world.input().release("f1");
        world.step(kFrame);
    }

    ControlsHelpPanel* panel;
};

TEST(ControlsHelpPanel, ListsTheDesktopLayoutKeyByKey) {
    HelpScene scene;
    const std::pair<const char*, const char*> rows[] = {
        {"Arrows / WASD", "Move"},
        {"J", "Punch"},
        {"K", "Kick"},
        {"L (hold)", "Defend"},
        {"Space", "Jump"},
        {"Shift", "Run"},
        {"U", "Boxing punch"},
        {"I", "Grab"},
        {"O", "Magic kick"},
        {"P", "Grab combo"},
        {"H", "Running punch"},
        {"N", "Running kick"},
        {"Esc", "Pause"},
        {"F1", "Show or hide this help"},
        {"F11", "Full screen"},
    };
    // The labels come as the title, then key and action row by row, so the 15 rows make 31
    // strings. Comparing whole vectors checks the order as well as the words.
    std::vector<std::string> expected = {"Controls"};
    for (const auto& [keys, action] : rows) {
        expected.push_back(keys);
        expected.push_back(action);
    }
    EXPECT_EQ(textsOf(*scene.panel->card()), expected);
}

TEST(ControlsHelpPanel, ASceneCanAddItsOwnKeys) {
    LevelTestScene scene;
    std::vector<ControlsHelpRow> rows = ControlsHelpPanel::desktopLayout();
    rows.push_back({"E", "Sparring partners"});
    ControlsHelpPanel* panel = ControlsHelpPanel::create(scene.world, rows);
    const std::vector<std::string> texts = textsOf(*panel->card());
    // One title plus two labels for each row: 16 rows, for example, make 33 labels. The added row
    // is last, so its key is the label before the final one.
    ASSERT_EQ(texts.size(), 1 + 2 * rows.size());
    EXPECT_EQ(texts[texts.size() - 2], "E");
    EXPECT_EQ(texts.back(), "Sparring partners");
}

TEST(ControlsHelpPanel, F1ShowsAndHidesIt) {
    HelpScene scene;
    EXPECT_FALSE(scene.panel->isShown());
    scene.pressF1();
    EXPECT_TRUE(scene.panel->isShown());
    EXPECT_TRUE(scene.panel->card()->activeInHierarchy());
    scene.world.runFrames(30);  // held open: no timer on a card asked for
    EXPECT_TRUE(scene.panel->isShown());
    scene.pressF1();
    EXPECT_FALSE(scene.panel->isShown());
}

TEST(ControlsHelpPanel, ReachableByNameForAPauseMenuButton) {
    HelpScene scene;
    engine::SceneObject& canvas = scene.panel->object();
    EXPECT_TRUE(canvas.sendMessage(engine::Name("Show")));
    EXPECT_TRUE(scene.panel->isShown());
    EXPECT_TRUE(canvas.sendMessage(engine::Name("Toggle")));
    EXPECT_FALSE(scene.panel->isShown());
    // The card is hidden at this point, so this opens it again and gives Hide something to close.
    canvas.sendMessage(engine::Name("Toggle"));
    EXPECT_TRUE(canvas.sendMessage(engine::Name("Hide")));
    EXPECT_FALSE(scene.panel->isShown());
}

TEST(ControlsHelpPanel, NeverTakesTouches) {
    HelpScene scene;
    // The search below does not ask for inactive objects, so the card is shown first; with a
    // hidden card the loop could run over nothing and still pass.
    scene.panel->Show();
    for (engine::Graphic* g : scene.panel->card()->getComponentsInChildren<engine::Graphic>())
        EXPECT_FALSE(g->raycastTarget) << g->object().name();
    EXPECT_FALSE(scene.panel->card()->getComponent<engine::CanvasGroup>()->blocksRaycasts);
}

TEST(ControlsHelpPanel, FirstRunShowsItForAFewRealSecondsEvenWhilePausedThenFades) {
    HelpScene scene(/*firstRun=*/true);
    scene.world.time().timeScale = 0.0f;  // the level opens paused
    EXPECT_TRUE(scene.panel->isShown());
    EXPECT_EQ(engine::settings(scene.world).getInt(ControlsHelpPanel::kShownKey), 1);
    // Scaled time stands still at timeScale 0, so the countdown can only run out if the panel
    // measures real time.
    scene.world.advance(scene.panel->firstShowSeconds - 0.1f);
    EXPECT_TRUE(scene.panel->isShown());
    // The 0.1 s completes the showing and half a fade follows, which puts alpha near 0.5. The
    // bounds of 0.25 and 0.75 leave room for the frame already stepped in the constructor and for
    // uneven frame lengths.
    scene.world.advance(0.1f + scene.panel->fadeSeconds / 2.0f);
    auto* group = scene.panel->card()->getComponent<engine::CanvasGroup>();
    EXPECT_LT(group->alpha, 0.75f);
    EXPECT_GT(group->alpha, 0.25f);
    scene.world.advance(scene.panel->fadeSeconds);
    EXPECT_FALSE(scene.panel->isShown());
    scene.pressF1();  // asked for again it is fully visible
    EXPECT_TRUE(scene.panel->isShown());
    // The fade ran alpha down on this same group, so showing the card again has to set it back to
    // 1.
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

TEST(ControlsHelpPanel, F1DuringTheFirstShowingClosesItForGood) {
    HelpScene scene(/*firstRun=*/true);
    scene.pressF1();
    EXPECT_FALSE(scene.panel->isShown());
    scene.pressF1();
    // The wait is longer than the whole first showing, so a countdown left over from it would have
    // closed the reopened card by now.
    scene.world.advance(scene.panel->firstShowSeconds + 1.0f);
    EXPECT_TRUE(scene.panel->isShown());  // the first showing's timer is gone
}

TEST(ControlsHelpPanel, ComesUpByItselfOnlyOnceAndNotOnTouchScreens) {
    HelpScene seen(/*firstRun=*/false);
    EXPECT_FALSE(seen.panel->isShown());
    HelpScene phone(/*firstRun=*/true, /*touch=*/true);
    EXPECT_FALSE(phone.panel->isShown());
    // The key stays unwritten on a touch screen: a card that was not shown must not be recorded as
    // seen.
    EXPECT_FALSE(engine::settings(phone.world).hasKey(ControlsHelpPanel::kShownKey));
}

}  // namespace
