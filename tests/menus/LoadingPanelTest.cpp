// The loading panel: what it shows while the next scene loads, and that it opens that scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/text/ShownNumbers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menus/loading_text.h"
#include "progression/SceneFlow.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Two small scenes: "here" holds the panel and "there" only a marker object. build() runs each
// time "here" is loaded and points the members at the new objects, so `builds` tells a reload from
// the first opening.
struct LoadingScene {
    LoadingScene() {
        world.registerScene("here", [this](engine::World& w) { build(w); });
        world.registerScene("there", [](engine::World& w) { w.createObject("ThereMarker"); });
        world.loadScene("here");
    }
    void build(engine::World& w) {
        engine::SceneObject* holder = w.createObject("LoadingPanel");
        // Closed while the labels and the bar are attached, so that the panel wakes with all of
        // them in place.
        holder->setActive(false);
        panel = holder->addComponent<loading_text>();
        panel->percentage_loaded = w.createObject("Percent", holder)->addComponent<engine::Label>();
        panel->loading_string = w.createObject("Dots", holder)->addComponent<engine::Label>();
        panel->loading_bar = w.createObject("Bar", holder)->addComponent<engine::Image>();
        hidden = w.createObject("Buttons");
        panel->objs = {engine::ObjectRef(hidden)};
        panel->stand_in_scene = "there";
        ++builds;
    }
    // Frames until the panel's scene is gone; the percentages it showed on the way.
    std::vector<std::string> framesUntilOpened() {
        std::vector<std::string> shown;
        const int buildsBefore = builds;
        // Two ways out are needed. Opening "there" removes the panel, but reloading "here" brings
        // a new one of the same name, which only the build count gives away. The limit of 600
        // frames is ten seconds.
        for (int i = 0; i < 600 && world.find("LoadingPanel") && builds == buildsBefore; ++i) {
            world.step(kFrame);
            // Asked again because the step itself may have changed the scene, and `panel` would
            // then no longer be the one being watched.
            if (world.find("LoadingPanel") && builds == buildsBefore)
                shown.push_back(panel->percentage_loaded->text);
        }
        return shown;
    }

    engine::World world;
    loading_text* panel = nullptr;
    engine::SceneObject* hidden = nullptr;
    int builds = 0;
};

TEST(LoadingPanel, ItNeverShowsMoreThan99AndHolds99ForFifteenFramesBeforeTheSceneOpens) {
    LoadingScene s;
    s.panel->object().setActive(true);
    EXPECT_FALSE(s.hidden->activeSelf());
    s.panel->object().sendMessage(SceneFlow::Op::start_loading, std::string("there"));
    const std::vector<std::string> shown = s.framesUntilOpened();
    ASSERT_NE(s.world.find("ThereMarker"), nullptr);
    int held = 0;
    int last = -1;
    for (const std::string& text : shown) {
        // A frame may pass before a percentage is written, and stoi throws on an empty text. On
        // "99%" it stops at the sign and gives 99.
        if (text.empty()) continue;
        const int percent = std::stoi(text);
        EXPECT_LE(percent, 99) << text;
        EXPECT_GE(percent, last) << "the percentage never goes back";
        last = percent;
        held += text == "99%" ? 1 : 0;
    }
    EXPECT_GE(held, loading_text::kHeldFrames);
    // Two frames of tolerance: with 15 held frames, between 15 and 17 may show 99%.
    EXPECT_LE(held, loading_text::kHeldFrames + 2);
}

TEST(LoadingPanel, WithArabicDigitsThePercentageIsWrittenInArabic) {
    LoadingScene s;
    // Digits are counted up from the zero given here, so 9 becomes U+0669.
    s.world.system<engine::ShownDigits>().zero = [] { return U'\u0660'; };
    s.panel->object().setActive(true);
    s.panel->object().sendMessage(SceneFlow::Op::start_loading, std::string("there"));
    const std::vector<std::string> shown = s.framesUntilOpened();
    ASSERT_FALSE(shown.empty());
    // The search goes byte by byte, which is sound in UTF-8 because the bytes of a longer
    // character are never ASCII. The percent sign has to be turned along with the digits.
    for (const std::string& text : shown)
        EXPECT_EQ(text.find_first_of("0123456789%"), std::string::npos) << text;
    EXPECT_EQ(shown.back(), "٩٩٪");
}

TEST(LoadingPanel, ReloadingOpensTheSceneThatIsOpenAgain) {
    LoadingScene s;
    s.panel->object().setActive(true);
    s.panel->object().sendMessage(SceneFlow::Op::start_loading_loaded);
    s.framesUntilOpened();
    // One build comes from the constructor and the second from the reload.
    EXPECT_EQ(s.builds, 2);
    EXPECT_EQ(s.world.activeScene(), "here");
}

TEST(LoadingPanel, ASceneThisBuildLacksOpensItsStandIn) {
    LoadingScene s;
    s.panel->object().setActive(true);
    // The main menu is not registered in this world, so the panel has to open stand_in_scene,
    // which is "there".
    s.panel->start_loading(SceneFlow::kMainMenuScene);
    s.framesUntilOpened();
    EXPECT_NE(s.world.find("ThereMarker"), nullptr);
}

TEST(LoadingPanel, TheDotsStepEveryEightFrames) {
    LoadingScene s;
    s.panel->object().setActive(true);
    std::vector<std::string> dots;
    for (int i = 0; i < 24; ++i) {
        s.world.step(kFrame);
        // Only changes are recorded. In 24 frames at eight a step the text changes three times,
        // which with the empty start makes four entries. No loading has been started, so the dots
        // run on their own.
        if (dots.empty() || dots.back() != s.panel->loading_string->text)
            dots.push_back(s.panel->loading_string->text);
    }
    EXPECT_EQ(dots, (std::vector<std::string>{"", " .", " ..", " ..."}));
}

}  // namespace
