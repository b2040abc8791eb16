// The menu's rank header: the stored rank, shown again whenever the header comes back.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "engine/text/ShownNumbers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menus/header_panel.h"

namespace {

TEST(HeaderPanel, TheRankIsShownAgainInTheDigitsChosenMeanwhile) {
    engine::World world;
    engine::settings(world).setInt("current_rank", 12);
    char32_t zero = U'0';
    world.system<engine::ShownDigits>().zero = [&zero] { return zero; };
    engine::SceneObject* header = world.createObject("Header");
    auto* rank = world.createObject("Rank", header)->addComponent<engine::Label>();
    auto* panel = header->addComponent<header_panel>();
    panel->player_rank.reset(rank);
    world.step(1.0f / 60.0f);
    EXPECT_EQ(rank->text, "12");
    zero = U'\u0660';  // Arabic chosen while the header was away
    header->setActive(false);
    header->setActive(true);
    EXPECT_EQ(rank->text, "١٢");
}

}  // namespace
