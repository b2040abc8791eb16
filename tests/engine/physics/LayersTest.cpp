/*
 * Checks the layer name table and the bit masks built from it. The table is shared by the whole
 * process, so a name added in one test is still there in the next. The test that needs a free slot
 * therefore stands before the one that uses them all up, and the mask test relies on built-in
 * names alone.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/Layers.h"

namespace engine {
namespace {

TEST(Layers, BuiltInAndGameLayersHaveTheirSlots) {
    const std::pair<const char*, int> table[] = {
        {"Default", 0},      {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4},
        {"UI", 5},           {"Player", 8},        {"Enemy", 9},          {"DestroyableObject", 10},
        {"Environment", 11}, {"FireLayer", 12},
    };
    for (const auto& [name, index] : table) {
        EXPECT_EQ(Layers::index(name), index) << name;
        EXPECT_EQ(Layers::name(index), name);
    }
    EXPECT_EQ(Layers::index("NoSuchLayer"), -1);
    EXPECT_EQ(Layers::name(3), "");
    EXPECT_EQ(Layers::name(-1), "");
    EXPECT_EQ(Layers::name(32), "");
}

TEST(Layers, AddTakesTheFirstFreeSlotAndKeepsNamesUnique) {
    const int added = Layers::add("SceneLayerA");
    ASSERT_GE(added, Layers::kFirstAddable);
    EXPECT_EQ(Layers::index("SceneLayerA"), added);
    // Adding a name that is already known gives back its slot, for built-in names too, so no
    // second slot is used.
    EXPECT_EQ(Layers::add("SceneLayerA"), added);
    EXPECT_EQ(Layers::add("Enemy"), 9);
    Log::clear();
    EXPECT_EQ(Layers::add(""), -1);
    EXPECT_TRUE(Log::containsSubstring("needs a name"));
}

TEST(Layers, AFullTableRefusesNewNames) {
    Log::clear();
    int last = 0;
    // The built-in names already hold slots, so kCount new ones cannot all fit and the last add
    // must fail.
    for (int i = 0; i < Layers::kCount; ++i) {
        last = Layers::add("FillerLayer" + std::to_string(i));
    }
    EXPECT_EQ(last, -1);
    EXPECT_TRUE(Log::containsSubstring("No free physics layer left"));
    EXPECT_EQ(Layers::index("Enemy"), 9);
}

TEST(LayerMask, NamesMapToBitsAndUnknownNamesAreLeftOut) {
    const LayerMask hit = LayerMask::of({"Enemy", "DestroyableObject"});
    EXPECT_EQ(hit.value, (1u << 9) | (1u << 10));
    EXPECT_TRUE(hit.contains(9));
    EXPECT_FALSE(hit.contains(8));
    // Neither -1 nor 40 is a bit of a 32-bit mask, and shifting by them would be undefined.
    EXPECT_FALSE(hit.contains(-1));
    EXPECT_FALSE(hit.contains(40));
    Log::clear();
    EXPECT_EQ(LayerMask::of({"Enemy", "Nope"}).value, 1u << 9);
    EXPECT_TRUE(Log::containsSubstring("Unknown physics layer 'Nope'"));
    EXPECT_FALSE(LayerMask::defaultQuery().contains(2));
    EXPECT_TRUE(LayerMask::defaultQuery().contains(0));
}

}  // namespace
}  // namespace engine
