// What a key reads back: its own type only, the fallback otherwise.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"

namespace engine {
namespace {

// One row of the table. `written` picks which of the three value fields is stored under the key.
// The other two are not used by that row and hold 0 or "" only to fill the struct.
struct TypedWriteCase {
    const char* name;
    SettingType written;
    int intValue;
    float floatValue;
    const char* stringValue;
};

class SettingsStoreTypedReads : public ::testing::TestWithParam<TypedWriteCase> {};

// Each row stores one value in a fresh store and then asks for it through all three getters, so
// exactly one getter may return the value. For the row "Int", getInt gives 42 while getFloat gives
// 2.5 and getString gives "fb".
TEST_P(SettingsStoreTypedReads, OnlyTheWrittenTypeReadsBackOthersGiveTheirFallback) {
    const TypedWriteCase& c = GetParam();
    auto store = SettingsStore::inMemory();
    switch (c.written) {
        case SettingType::Int:
            store->setInt("k", c.intValue);
            break;
        case SettingType::Float:
            store->setFloat("k", c.floatValue);
            break;
        case SettingType::String:
            store->setString("k", c.stringValue);
            break;
    }

    EXPECT_TRUE(store->hasKey("k"));
    // The explicit fallbacks -77, 2.5 and "fb" match no value in the table, so a stored value and
    // a fallback can't be mistaken for each other. Row "IntZero" relies on this: getInt must give
    // 0, not -77, because a stored zero is not a missing key.
    EXPECT_EQ(store->getInt("k", -77), c.written == SettingType::Int ? c.intValue : -77);
    EXPECT_EQ(store->getFloat("k", 2.5f), c.written == SettingType::Float ? c.floatValue : 2.5f);
    EXPECT_EQ(store->getString("k", "fb"), c.written == SettingType::String ? c.stringValue : "fb");
    // And without an explicit fallback, the default one.
    EXPECT_EQ(store->getInt("k"), c.written == SettingType::Int ? c.intValue : 0);
    EXPECT_EQ(store->getFloat("k"), c.written == SettingType::Float ? c.floatValue : 0.0f);
    // For "EmptyString" both outcomes are "", so this line can't tell them apart; the read with
    // "fb" above does.
    EXPECT_EQ(store->getString("k"), c.written == SettingType::String ? c.stringValue : "");

    // A mismatched read leaves the value and its type alone.
    const auto entries = store->entries();
    // An ASSERT, because entries[0] below would be out of range on an empty list.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].type, c.written);
}

// The lambda makes the row's name part of the test name. GoogleTest needs these names to be unique
// and made of letters, digits or underscores, so a new row must follow that too.
INSTANTIATE_TEST_SUITE_P(
    Values, SettingsStoreTypedReads,
    ::testing::Values(TypedWriteCase{"Int", SettingType::Int, 42, 0, ""},
                      TypedWriteCase{"IntZero", SettingType::Int, 0, 0, ""},
                      TypedWriteCase{"IntMin", SettingType::Int, std::numeric_limits<int>::min(), 0,
                                     ""},
                      TypedWriteCase{"Float", SettingType::Float, 0, 0.5f, ""},
                      TypedWriteCase{"FloatNegative", SettingType::Float, 0, -6.25f, ""},
                      TypedWriteCase{"String", SettingType::String, 0, 0, "yes"},
                      TypedWriteCase{"EmptyString", SettingType::String, 0, 0, ""},
                      // A string that looks like a number is still only a string.
                      TypedWriteCase{"NumericString", SettingType::String, 0, 0, "42"}),
    [](const auto& info) { return std::string(info.param.name); });

// Reading must not create the key: hasKey is asked again after the reads, and nothing may be
// waiting for a commit.
TEST(SettingsStore, KeyNeverWrittenReadsAsTheFallbackAndStaysMissing) {
    auto store = SettingsStore::inMemory();
    EXPECT_FALSE(store->hasKey("levels_unlocked"));
    EXPECT_EQ(store->getInt("levels_unlocked"), 0);
    // The same missing key gives 0 and then 1, so the fallback belongs to the call and is not
    // remembered.
    EXPECT_EQ(store->getInt("levels_unlocked", 1), 1);
    EXPECT_EQ(store->getFloat("sound_value", 0.5f), 0.5f);
    EXPECT_EQ(store->getString("Music", "no"), "no");
    EXPECT_FALSE(store->hasKey("levels_unlocked"));
    EXPECT_EQ(store->pendingWrites(), 0u);
}

TEST(SettingsStore, KeysAreCaseSensitive) {
    auto store = SettingsStore::inMemory();
    store->setString("Music", "yes");
    EXPECT_FALSE(store->hasKey("music"));
    EXPECT_EQ(store->getString("music", "no"), "no");
    EXPECT_EQ(store->getString("Music"), "yes");
}

// A key holds one value of one type at a time. The int 3 gives way to "three" and that to 3.0,
// each old type then reads as its fallback, and the list still has a single entry.
TEST(SettingsStore, WritingAnotherTypeReplacesValueAndType) {
    auto store = SettingsStore::inMemory();
    store->setInt("k", 3);
    store->setString("k", "three");
    EXPECT_EQ(store->getInt("k", -1), -1);
    EXPECT_EQ(store->getString("k"), "three");
    store->setFloat("k", 3.0f);
    EXPECT_EQ(store->getString("k", "none"), "none");
    EXPECT_EQ(store->getFloat("k"), 3.0f);
    ASSERT_EQ(store->entries().size(), 1u);
    EXPECT_EQ(store->entries()[0].type, SettingType::Float);
}

// The value 0.7 is committed before the refused writes, so the count of pending writes starts at 0
// and must still be 0 after them.
TEST(SettingsStore, NonFiniteFloatsAreRefusedAndTheOldValueKept) {
    // The log is shared through static calls, so it is emptied first to make sure the messages
    // found below come from this test.
    Log::clear();
    auto store = SettingsStore::inMemory();
    store->setFloat("music_value", 0.7f);
    store->commit();
    for (float bad :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
          -std::numeric_limits<float>::infinity()}) {
        store->setFloat("music_value", bad);
        store->setFloat("never_written", bad);
    }
    EXPECT_EQ(store->getFloat("music_value"), 0.7f);
    EXPECT_FALSE(store->hasKey("never_written"));
    EXPECT_EQ(store->pendingWrites(), 0u);
    // The two messages cover both situations: a key that already has a value and keeps it, and a
    // key that has none and must stay missing.
    EXPECT_TRUE(Log::contains(
        "Settings: refused to store NaN under \"music_value\"; it keeps its previous value"));
    EXPECT_TRUE(Log::containsSubstring("refused to store -infinity under \"never_written\""));
}

// The count is of keys, not of calls: two writes to "a" and one to "b" make 2.
TEST(SettingsStore, PendingCountsChangedKeysOnce) {
    auto store = SettingsStore::inMemory();
    store->setInt("a", 1);
    store->setInt("a", 2);
    store->setString("b", "x");
    EXPECT_EQ(store->pendingWrites(), 2u);
    store->commit();
    EXPECT_EQ(store->pendingWrites(), 0u);
    // Writing what is already stored changes nothing, so there is nothing to commit.
    store->setInt("a", 2);
    store->setString("b", "x");
    EXPECT_EQ(store->pendingWrites(), 0u);
    store->setFloat("c", 0.5f);
    store->commit();
    // A committed key counts again once its value really changes, here from 0.5 to 0.25.
    store->setFloat("c", 0.25f);
    EXPECT_EQ(store->pendingWrites(), 1u);
}

TEST(SettingsStore, NegativeZeroIsKeptAsZeroLikeTheDatabaseKeepsIt) {
    auto store = SettingsStore::inMemory();
    store->setFloat("c", -0.0f);
    // -0.0f == 0.0f is true, so only signbit can show that the sign was dropped. The fallback 1.0
    // is positive as well, so the entry is checked next to prove that a zero was stored.
    EXPECT_FALSE(std::signbit(store->getFloat("c", 1.0f)));
    EXPECT_EQ(store->entries().at(0).floatValue, 0.0f);
}

// The keys are written in an order that differs from the sorted one, so a list in order of
// insertion would fail. An empty string still counts as an entry.
TEST(SettingsStore, EntriesAreSortedByKeyWithTheirTypes) {
    auto store = SettingsStore::inMemory();
    store->setString("which_country", "");
    store->setInt("Butt_Kicks", 2);
    store->setFloat("percentage", 0.25f);
    const auto entries = store->entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].key, "Butt_Kicks");
    EXPECT_EQ(entries[0].type, SettingType::Int);
    EXPECT_EQ(entries[0].intValue, 2);
    EXPECT_EQ(entries[1].key, "percentage");
    EXPECT_EQ(entries[1].type, SettingType::Float);
    EXPECT_EQ(entries[1].floatValue, 0.25f);
    EXPECT_EQ(entries[2].key, "which_country");
    EXPECT_EQ(entries[2].type, SettingType::String);
    EXPECT_EQ(entries[2].stringValue, "");
}

}  // namespace
}  // namespace engine
