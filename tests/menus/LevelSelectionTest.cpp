/*
 * Checks which level buttons and mission badges are open for a stored "levels_unlocked", and the
 * two components that bring the newest button to the centre of the panel. LevelRig builds the
 * panel closed; a test writes the store and adds a scroll component, and open() then activates
 * everything and runs one frame. LevelSelectionScroll glides the list to its target within a
 * limited number of frames. levelSelection_Scroll runs until the button touches the marker and
 * from then on keeps the list between its first and last button.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilders.h"
#include "menus/LevelSelectionScroll.h"
#include "menus/levelSelection_Scroll.h"
#include "menus/level_selection_locking.h"
#include "menus/mission_sel_locking.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSpacing = 200.0f;  // between two level buttons of the list

// The level list: 21 buttons in a row inside a moving list, each with its playable look
// (carrying the highlight's animator) and its locked look, plus the three mission badges.
struct LevelRig {
    LevelRig() {
        canvas = engine::createCanvas(world, "UI");
        panel = engine::createWidget(world, "LevelSelection", canvas);
        // Closed from the start, so that the components added below first run in open(), when
        // their arrays are filled and the test has set the store.
        panel->setActive(false);
        engine::layOut(*panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        list = engine::createWidget(world, "List", panel);
        engine::layOut(*list, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {21 * kSpacing, 160});
        marker = engine::createWidget(world, "Centre", panel);
        engine::layOut(*marker, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
        auto controller = std::make_shared<engine::AnimatorController>("level-button");
        controller->addBool(level_selection_locking::Param::unlocked.str());
        controller->state("Rest", nullptr);
        locking = panel->addComponent<level_selection_locking>();
        // Index 0 stays empty in all three arrays, so that level i is found at index i.
        locking->unlocked_levels.resize(1);
        locking->locked_levels.resize(1);
        buttons.resize(1);
        for (int i = 1; i <= 21; ++i) {
            engine::SceneObject* slot =
                engine::createWidget(world, "Level" + std::to_string(i), list);
            // Centres lie half a spacing inside the ends of the 4200 wide list: level 1 at 100,
            // level 2 at 300, level 21 at 4100.
            engine::layOut(*slot, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f},
                           {(static_cast<float>(i) - 0.5f) * kSpacing, 0}, {150, 150});
            engine::SceneObject* open = engine::createWidget(world, "Open", slot);
            engine::layOut(*open, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            // All 21 animators share one controller, but each has its own value of the bool, which
            // is how a single button can be highlighted.
            open->addComponent<engine::Animator>()->setController(controller);
            engine::SceneObject* locked = engine::createWidget(world, "Locked", slot);
            locking->unlocked_levels.emplace_back(open);
            locking->locked_levels.emplace_back(locked);
            buttons.emplace_back(slot);
        }
        badges = panel->addComponent<mission_sel_locking>();
        for (std::size_t m = 0; m < 3; ++m) {
            badges->mission_unlocked[m].reset(engine::createWidget(world, "MissionOpen", panel));
            badges->mission_locked[m].reset(engine::createWidget(world, "MissionLocked", panel));
        }
    }
    engine::SettingsStore& store() { return engine::settings(world); }
    // The step after activation gives the components their first frame, so glides and scrolls are
    // already one frame under way when this returns.
    void open() {
        panel->setActive(true);
        world.step(kFrame);
    }
    // Valid for 1 to 21; index 0 holds an empty reference.
    bool playable(int i) { return locking->unlocked_levels[i]->activeSelf(); }
    bool highlighted(int i) {
        return locking->unlocked_levels[i]->getComponent<engine::Animator>()->getBool(
            level_selection_locking::Param::unlocked);
    }
    // Measured on the canvas because a button hangs on the moving list and the marker on the
    // panel, so their own positions are relative to different parents.
    float centreX(engine::SceneObject* o) {
        return o->getComponent<engine::RectTransform>()->canvasRect().center().x;
    }

    // The plain pointers below lead into this world and are good only as long as the rig lives.
    engine::World world;
    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* panel = nullptr;
    engine::SceneObject* list = nullptr;
    engine::SceneObject* marker = nullptr;
    level_selection_locking* locking = nullptr;
    mission_sel_locking* badges = nullptr;
    std::vector<engine::ObjectRef> buttons;
};

// The rig is kept apart from the test class, so that a test can also build a fresh one for each of
// its cases.
struct LevelList : ::testing::Test, LevelRig {};

TEST_F(LevelList, PlayableLockedAndHighlightedButtonsFollowTheUnlockedLevels) {
    struct Case {
        const char* what;
        // With no value the key is left unwritten, which is a different start from a stored 1
        // although both must look the same.
        std::optional<int> unlocked;  // none: a fresh install
        int playableUpTo;
        int highlight;  // 0: none
        std::vector<bool> missionsOpen;
    };
    // A mission has 21 levels: 20 leaves the second badge locked, 21 opens it and 42 opens the
    // third. Above 21 the newest level belongs to a later mission, so every button here is
    // playable and none is highlighted.
    const Case cases[] = {
        {"fresh install", std::nullopt, 1, 1, {true, false, false}},
        {"first launch after the default", 1, 1, 1, {true, false, false}},
        {"five unlocked", 5, 5, 5, {true, false, false}},
        {"twenty unlocked", 20, 20, 20, {true, false, false}},
        {"twenty-one unlocked", 21, 21, 21, {true, true, false}},
        {"thirty unlocked", 30, 21, 0, {true, true, false}},
        {"forty-two unlocked", 42, 21, 0, {true, true, true}},
    };
    for (const Case& c : cases) {
        // A new rig for each case, so that no button or animator keeps its state from the case
        // before.
        LevelRig fresh;
        if (c.unlocked) fresh.store().setInt("levels_unlocked", *c.unlocked);
        fresh.open();
        for (int i = 1; i <= 21; ++i) {
            EXPECT_EQ(fresh.playable(i), i <= c.playableUpTo) << c.what << ", level " << i;
            EXPECT_EQ(fresh.locking->locked_levels[i]->activeSelf(), i > c.playableUpTo)
                << c.what << ", level " << i;
            EXPECT_EQ(fresh.highlighted(i), i == c.highlight) << c.what << ", level " << i;
        }
        for (std::size_t m = 0; m < 3; ++m) {
            EXPECT_EQ(fresh.badges->mission_unlocked[m]->activeSelf(), c.missionsOpen[m])
                << c.what << ", mission " << m;
            EXPECT_EQ(fresh.badges->mission_locked[m]->activeSelf(), !c.missionsOpen[m])
                << c.what << ", mission " << m;
        }
    }
}

TEST_F(LevelList, OnlyTheNewestLevelGlowsAfterALevelOpensDuringTheVisit) {
    store().setInt("levels_unlocked", 3);
    open();
    store().setInt("levels_unlocked", 4);
    panel->setActive(false);
    // Opening again makes the panel read the new count. The bool of button 3 was set on the first
    // visit and stays on its animator, so it has to be cleared and not just joined by that of
    // button 4.
    open();
    EXPECT_FALSE(highlighted(3));
    EXPECT_TRUE(highlighted(4));
}

TEST_F(LevelList, PlayableCountOfAMissionBehindAtAndBeyondTheNewestLevel) {
    // The count is not cut to the 21 buttons: mission 0 gives the full 25. Mission 1 gives 25 - 21
    // = 4, and for mission 2 the difference of -17 becomes 0.
    EXPECT_EQ(level_selection_locking::playableInMission(25, 0), 25) << "behind: all open";
    EXPECT_EQ(level_selection_locking::playableInMission(25, 1), 4);
    EXPECT_EQ(level_selection_locking::playableInMission(25, 2), 0);
}

struct GlideRig : LevelRig {
    // To be called before open(), so that the component finds its list and marker when it first
    // runs.
    LevelSelectionScroll* scroll() {
        auto* s = list->addComponent<LevelSelectionScroll>();
        s->panel.reset(list);
        s->Com1.reset(marker);
        return s;
    }
};
struct Glide : ::testing::Test, GlideRig {};

TEST_F(Glide, BringsTheNewestLevelOntoTheMarkerInItsFrames) {
    struct Case {
        int unlocked;
        int target;
    };
    // Level 30 has no button in this list, so the glide falls back to button 1.
    for (const Case c : {Case{7, 7}, Case{15, 15}, Case{1, 1}, Case{30, 1}}) {
        GlideRig fresh;
        fresh.store().setInt("levels_unlocked", c.unlocked);
        LevelSelectionScroll* s = fresh.scroll();
        fresh.open();
        fresh.world.runFrames(10);
        const float halfway = fresh.centreX(fresh.buttons[c.target].get());
        // With the frame of open() this makes 26 frames, by which time the glide must have ended
        // by itself.
        fresh.world.runFrames(15);
        EXPECT_FALSE(s->start) << c.unlocked;
        EXPECT_NEAR(fresh.centreX(fresh.buttons[c.target].get()), fresh.centreX(fresh.marker),
                    0.01f)
            << "level " << c.unlocked << " glides to button " << c.target;
        // Only a stored level 1 is excused from being under way. Level 30 has the same target but
        // must still be travelling after 10 frames.
        if (c.target != 1 || c.unlocked == 30) {
            EXPECT_NE(halfway, fresh.centreX(fresh.marker)) << "on its way after 10 frames";
        }
    }
}

TEST_F(Glide, ADragStopsItAndClosingPutsTheListBack) {
    store().setInt("levels_unlocked", 12);
    LevelSelectionScroll* s = scroll();
    open();
    world.runFrames(5);
    s->onBeginDrag(engine::PointerData{});
    const glm::vec2 held = list->getComponent<engine::RectTransform>()->anchoredPosition;
    // Long enough for the glide to have finished had the drag not stopped it. The position is
    // compared exactly, since nothing may move the list any more.
    world.runFrames(20);
    EXPECT_EQ(list->getComponent<engine::RectTransform>()->anchoredPosition, held);
    panel->setActive(false);
    // Zero is where the rig laid the list out, so the next visit starts from the same place.
    EXPECT_EQ(list->getComponent<engine::RectTransform>()->anchoredPosition, glm::vec2(0.0f));
}

struct MarkerScroll : LevelList {
    levelSelection_Scroll* scroll() {
        auto* s = list->addComponent<levelSelection_Scroll>();
        s->panel.reset(list->getComponent<engine::RectTransform>());
        s->mid_coll.reset(marker);
        s->unlocked = buttons;
        // The first and the last button are the two ends between which the list is held.
        s->bttn = {buttons[1], buttons[21]};
        return s;
    }
};

TEST_F(MarkerScroll, RunsUntilTheNewestButtonTouchesTheCentreThenHoldsInsideTheEnds) {
    store().setInt("levels_unlocked", 9);
    levelSelection_Scroll* s = scroll();
    open();
    // The limit of 2000 frames, about 33 seconds, turns a list that never arrives into a failed
    // check and not an endless loop.
    for (int frame = 0; frame < 2000 && s->start; ++frame)
        world.step(kFrame);
    ASSERT_FALSE(s->start) << "the newest button reaches the marker";
    EXPECT_EQ(s->speed, levelSelection_Scroll::kHoldSpeed);
    auto* newest = buttons[9]->getComponent<engine::RectTransform>();
    EXPECT_LT(
        levelSelection_Scroll::gapBetween(*newest, *marker->getComponent<engine::RectTransform>()),
        levelSelection_Scroll::kTouchDistance);

    // Pulled past the first button's end while held, the list comes back once let go.
    s->StartDrag();
    // Button 1 sits at 100 in the list, so the end is at -100 and this pulls 500 past it. Nothing
    // may correct that during the 30 held frames; after EndDrag the list has 240 frames to return.
    list->getComponent<engine::RectTransform>()->anchoredPosition.x = 400.0f;
    world.runFrames(30);
    EXPECT_EQ(list->getComponent<engine::RectTransform>()->anchoredPosition.x, 400.0f);
    s->EndDrag();
    world.runFrames(240);
    EXPECT_NEAR(list->getComponent<engine::RectTransform>()->anchoredPosition.x,
                -buttons[1]->getComponent<engine::RectTransform>()->anchoredPosition.x, 1.0f);
}

TEST(LevelButtonGap, IsZeroWhenOverlappingAndTheEdgeDistanceOtherwise) {
    engine::World world;
    engine::SceneObject* canvas = engine::createCanvas(world, "UI");
    auto* a = &engine::layOut(*engine::createWidget(world, "A", canvas), {0, 0}, {0, 0}, {0, 0},
                              {0, 0}, {100, 100});
    auto* b = &engine::layOut(*engine::createWidget(world, "B", canvas), {0, 0}, {0, 0}, {0, 0},
                              {150, 0}, {100, 100});
    // A covers 0 to 100 and B starts at 150, which leaves 50.
    EXPECT_FLOAT_EQ(levelSelection_Scroll::gapBetween(*a, *b), 50.0f);
    EXPECT_FLOAT_EQ(levelSelection_Scroll::gapBetween(*b, *a), 50.0f) << "either way round";
    b->anchoredPosition = {50, 50};
    EXPECT_FLOAT_EQ(levelSelection_Scroll::gapBetween(*a, *b), 0.0f);
    b->anchoredPosition = {130, 140};
    // The edges are 30 apart across and 40 apart upwards, so the corners are 50 apart. The gap is
    // the straight distance, not the sum of 70.
    EXPECT_FLOAT_EQ(levelSelection_Scroll::gapBetween(*a, *b), 50.0f);
}

}  // namespace
