/*
 * Checks the choosing and buying of fighters and weapons and the upgrades of a weapon. Panels
 * builds the widgets closed, the test writes coins and ownership into the settings store, and
 * open() activates a panel and runs one frame. Clicks then go to the panel, which changes the
 * store, and the badges, the coin label and the game_data instance have to agree with it. A price
 * travels as text: the buy handlers are given the object of the price label and take the amount
 * from what it shows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "engine/text/ShownNumbers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiBuilders.h"
#include "localization/LanguageDigits.h"
#include "localization/LanguageNumber.h"
#include "localization/Language_Changer.h"
#include "localization/TextBinding.h"
#include "menus/Weapon_selection.h"
#include "menus/character_selection.h"
#include "menus/characters_lock_unlock.h"
#include "menus/clip_size_controller.h"
#include "menus/guns.h"
#include "menus/inventory.h"
#include "progression/game_data.h"
#include "progression/show_values.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A fighter and a weapon panel as the menu builds them: per item a display holding its lock
// badge with a locked and an owned look, a price label for the buy button, a coin label and
// the not-enough-coins notice.
struct Panels {
    // Both panels share one notice, which starts hidden so that a refused purchase can be seen
    // turning it on. The coin label gets its text from show_values, not from the tests.
    Panels() {
        canvas = engine::createCanvas(world, "UI");
        notice = engine::createWidget(world, "NotEnoughCoins", canvas);
        notice->setActive(false);
        coins = engine::createWidget(world, "Coins", canvas)->addComponent<engine::Label>();
        coins->object().addComponent<show_values>();
    }

    struct Item {
        engine::SceneObject* display = nullptr;
        engine::SceneObject* locked = nullptr;
        engine::SceneObject* owned = nullptr;
        engine::SceneObject* price = nullptr;
        engine::SceneObject* nameButton = nullptr;
    };

    // Builds one item for either panel; Badge is the component that switches between the locked
    // and the owned look. Since the display starts closed, that badge wakes only when the panel
    // first brings the item out.
    template <class Badge>
    Item item(engine::SceneObject* panel, int number, int price) {
        Item it;
        it.display = engine::createWidget(world, "Display" + std::to_string(number), panel);
        it.display->setActive(false);
        it.locked = engine::createWidget(world, "Locked", it.display);
        it.owned = engine::createWidget(world, "Owned", it.display);
        it.price = engine::createWidget(world, "Price", it.locked);
        it.price->addComponent<engine::Label>()->text = std::to_string(price);
        auto* badge = it.display->addComponent<Badge>();
        // The two badge classes name their number field differently. It has to be if constexpr, as
        // a plain if would need both fields to exist in each class.
        if constexpr (std::is_same_v<Badge, guns>) {
            badge->this_weapon_no = number;
        } else {
            badge->this_character_no = number;
        }
        badge->locked_obj.reset(it.locked);
        badge->unlocked_obj.reset(it.owned);
        return it;
    }

    // Needs at least three prices. They count from 0 while fighters count from 1, so fighter 2
    // costs prices[1].
    character_selection* fighterPanel(std::vector<int> prices) {
        engine::SceneObject* panel = engine::createWidget(world, "CharacterSelection", canvas);
        panel->setActive(false);
        auto* c = panel->addComponent<character_selection>();
        // Index 0 stays empty, so fighter 2 is guns[2] in the panel but fighters[1] in this rig.
        c->guns.resize(1);
        for (int n = 1; n <= 3; ++n) {
            fighters.push_back(item<characters_lock_unlock>(panel, n, prices[n - 1]));
            c->guns.emplace_back(fighters.back().display);
        }
        c->not_enough_coinobj.reset(notice);
        return c;
    }

    // Needs at least six prices, numbered in the same way as the fighters'.
    Weapon_selection* weaponPanel(std::vector<int> prices) {
        engine::SceneObject* panel =
            engine::createWidget(world, inventory::kWeaponPanelName, canvas);
        panel->setActive(false);
        auto* w = panel->addComponent<Weapon_selection>();
        // The three arrays run in step: weapon n has its display, its name button and its equip
        // word at index n, and index 0 is empty in each.
        w->guns.resize(1);
        w->name_btns.resize(1);
        w->equip_words.resize(1);
        w->name_red_image = "name-red";
        w->name_black_image = "name-black";
        for (int n = 1; n <= 6; ++n) {
            Item it = item<guns>(panel, n, prices[n - 1]);
            it.nameButton = engine::createWidget(world, "Name", panel);
            it.nameButton->addComponent<engine::Image>();
            engine::SceneObject* equip = engine::createWidget(world, "Equip", it.owned);
            // The binding is kept and not the label, so a test can ask which word a button stands
            // for without comparing translated text.
            w->equip_words.emplace_back(
                &bindWord(*equip->addComponent<engine::Label>(), Word_is::Equip));
            w->guns.emplace_back(it.display);
            w->name_btns.emplace_back(it.nameButton);
            weapons.push_back(it);
        }
        w->not_enough_coinobj.reset(notice);
        return w;
    }

    static std::string sprite(engine::SceneObject* o) {
        return o->getComponent<engine::Image>()->sprite;
    }
    // Strings the numbers of the open displays together as digits: 2 when only the second is out,
    // 13 for the first and the third, 0 for none. Comparing with a single number thus also proves
    // that no other display is out. It works for up to nine items.
    int shownIndex(const std::vector<Item>& items) {
        int shown = 0;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].display->activeSelf()) shown = shown * 10 + static_cast<int>(i) + 1;
        return shown;
    }
    engine::SettingsStore& store() { return engine::settings(world); }
    // Anything the panel reads on opening must be in the store before this is called.
    void open(engine::Component* panel) {
        panel->object().setActive(true);
        world.step(kFrame);
    }

    engine::World world;
    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* notice = nullptr;
    engine::Label* coins = nullptr;
    std::vector<Item> fighters;
    std::vector<Item> weapons;
};

// Panels does not depend on the test class, so a test can build a separate one for each case.
struct Selection : ::testing::Test, Panels {};

TEST_F(Selection, AFreshInstallOwnsFighterOneAndWeaponOneOnly) {
    store().setInt("total_coins", 10);
    character_selection* f = fighterPanel({0, 100, 300});
    Weapon_selection* w = weaponPanel({0, 40, 90, 150, 220, 320});
    open(f);
    open(w);
    for (int n = 1; n <= 3; ++n) {
        f->character_btn_click(n);
        world.step(kFrame);
        // Asked through the hierarchy because the looks are children of the display: an owned look
        // counts only while its display and panel are open too.
        EXPECT_EQ(fighters[n - 1].owned->activeInHierarchy(), n == 1) << "fighter " << n;
        EXPECT_EQ(fighters[n - 1].locked->activeInHierarchy(), n != 1) << "fighter " << n;
        // The default of -1 tells a key that was never written from a stored 0. Items not owned
        // must have their 0 written once they have been shown.
        EXPECT_EQ(store().getInt("characters_unlocked_" + std::to_string(n), -1), n == 1 ? 1 : 0);
    }
    for (int n = 1; n <= 6; ++n) {
        w->weapon_btn_click(n);
        world.step(kFrame);
        EXPECT_EQ(weapons[n - 1].owned->activeInHierarchy(), n == 1) << "weapon " << n;
        EXPECT_EQ(weapons[n - 1].locked->activeInHierarchy(), n != 1) << "weapon " << n;
        EXPECT_EQ(store().getInt("weapons_unlocked_" + std::to_string(n), -1), n == 1 ? 1 : 0);
    }
    // Looking through all the items must cost nothing.
    EXPECT_EQ(coins->text, "10");
}

TEST_F(Selection, ABoughtFighterStaysOwnedWhenItsBadgeWakesAgain) {
    // Stored before the panel exists. When the badge of fighter 3 wakes it must keep this 1 and
    // not write the 0 of a fresh install over it.
    store().setInt("characters_unlocked_3", 1);
    character_selection* f = fighterPanel({0, 100, 300});
    open(f);
    f->character_btn_click(3);
    world.step(kFrame);
    EXPECT_TRUE(fighters[2].owned->activeInHierarchy());
    EXPECT_EQ(store().getInt("characters_unlocked_3"), 1);
}

TEST_F(Selection, CyclingWrapsAtBothEndsAndLightsTheWeaponsName) {
    character_selection* f = fighterPanel({0, 100, 300});
    Weapon_selection* w = weaponPanel({0, 40, 90, 150, 220, 320});
    open(f);
    open(w);
    struct Case {
        const char* what;
        int from;
        bool next;
        int shows;
    };
    const Case fighterCases[] = {{"previous on fighter 1", 1, false, 3},
                                 {"next on fighter 3", 3, true, 1},
                                 {"next on fighter 1", 1, true, 2},
                                 {"previous on fighter 3", 3, false, 2}};
    for (const Case& c : fighterCases) {
        // Each case first goes to its own starting item, so the cases do not depend on one
        // another's order.
        f->character_btn_click(c.from);
        c.next ? f->Next_CharacterBtn_Clicked() : f->Prev_CharacterBtn_Clicked();
        EXPECT_EQ(f->current_character, c.shows) << c.what;
        EXPECT_EQ(shownIndex(fighters), c.shows) << c.what << ": only that display is out";
    }
    const Case weaponCases[] = {{"next on weapon 6", 6, true, 1},
                                {"previous on weapon 1", 1, false, 6},
                                {"next on weapon 3", 3, true, 4}};
    for (const Case& c : weaponCases) {
        w->weapon_btn_click(c.from);
        c.next ? w->next_weapon_btn_click() : w->prev_weapon_btn_click();
        EXPECT_EQ(w->current_weapon, c.shows) << c.what;
        EXPECT_EQ(shownIndex(weapons), c.shows) << c.what;
        // All six name buttons are looked at, because the one that was lit before has to turn
        // black again.
        for (int n = 1; n <= 6; ++n)
            EXPECT_EQ(sprite(weapons[n - 1].nameButton), n == c.shows ? "name-red" : "name-black")
                << c.what << ", name button " << n;
    }
}

TEST_F(Selection, BuyingTakesExactlyThePriceOnTheLabelOrShowsTheNotice) {
    struct Case {
        const char* what;
        bool weapon;
        int coins;
        bool bought;
        int coinsAfter;
    };
    const Case cases[] = {{"fighter 2 with exactly 100", false, 100, true, 0},
                          {"fighter 2 one coin short", false, 99, false, 99},
                          {"weapon 2 with exactly 40", true, 40, true, 0},
                          {"weapon 2 one coin short", true, 39, false, 39},
                          {"fighter 2 with plenty", false, 250, true, 150}};
    for (const Case& c : cases) {
        // A new world for each case, so that coins, ownership and the notice do not carry over.
        Panels fresh;
        fresh.store().setInt("total_coins", c.coins);
        character_selection* f = fresh.fighterPanel({0, 100, 300});
        Weapon_selection* w = fresh.weaponPanel({0, 40, 90, 150, 220, 320});
        fresh.open(f);
        fresh.open(w);
        const std::string key = c.weapon ? "weapons_unlocked_2" : "characters_unlocked_2";
        // Index 1 is item number 2.
        Panels::Item& it = c.weapon ? fresh.weapons[1] : fresh.fighters[1];
        if (c.weapon) {
            w->weapon_btn_click(2);
            // The object of the price label is handed over as the argument of the click, and the
            // amount is read from its text.
            w->buy_weapon(it.price->shared_from_this());
        } else {
            f->character_btn_click(2);
            f->buy_character(it.price->shared_from_this());
        }
        // Gives the badge and the coin label a frame to follow the changed store.
        fresh.world.step(kFrame);
        EXPECT_EQ(fresh.store().getInt("total_coins"), c.coinsAfter) << c.what;
        EXPECT_EQ(fresh.store().getInt(key), c.bought ? 1 : 0) << c.what;
        EXPECT_EQ(fresh.notice->activeSelf(), !c.bought) << c.what;
        EXPECT_EQ(it.owned->activeInHierarchy(), c.bought) << c.what << ": badge turned";
        EXPECT_EQ(fresh.coins->text, std::to_string(c.coinsAfter)) << c.what;
        auto& data = engine::SingleInstance<game_data>::instance(fresh.world);
        if (c.weapon) {
            // Buying also chooses the item. After a refusal game_data stays at number 1, although
            // item 2 is the one on display.
            EXPECT_EQ(data.get_ist_weapon_no(), c.bought ? 2 : 1) << c.what;
            EXPECT_EQ(fresh.store().getInt("current_weapon"), c.bought ? 2 : 0) << c.what;
        } else {
            EXPECT_EQ(data.get_ist_character_no(), c.bought ? 2 : 1) << c.what;
        }
    }
}

TEST_F(Selection, InArabicPricesAndCoinsShowArabicDigitsAndTheStoreKeepsWesternNumbers) {
    // Ties the digits shown to the stored language, so that the Arabic stored next takes effect in
    // the labels.
    useLanguageDigits(world);
    LanguageNumber::store(world, LanguageNumber::Arabic);
    store().setInt("total_coins", 250);
    character_selection* f = fighterPanel({0, 100, 300});
    open(f);
    engine::Label* price = fighters[1].price->getComponent<engine::Label>();
    // Replaces the "100" written by item() with the same price in Arabic digits, which is how the
    // buy handler gets to see it.
    price->text = engine::shownNumber(world, 100);
    ASSERT_EQ(price->text, "١٠٠");
    f->character_btn_click(2);
    f->buy_character(fighters[1].price->shared_from_this());
    world.step(kFrame);
    EXPECT_EQ(store().getInt("characters_unlocked_2"), 1);
    // 250 - 100 = 150, so the Arabic price was read as a number, and the store still gives a plain
    // integer.
    EXPECT_EQ(store().getInt("total_coins"), 150);
    EXPECT_EQ(coins->text, "١٥٠");
}

TEST_F(Selection, APriceLabelThatShowsNoNumberSellsNothing) {
    // Enough for the real price of 100, so a refusal below is due to the text and not to a lack of
    // coins.
    store().setInt("total_coins", 500);
    character_selection* f = fighterPanel({0, 100, 300});
    open(f);
    f->character_btn_click(2);
    // The whole text has to be a price: "100 coins" is turned down although it begins with one,
    // and "-5" must not sell the fighter or add coins.
    for (const char* shown : {"", "abc", "-5", "100 coins"}) {
        fighters[1].price->getComponent<engine::Label>()->text = shown;
        f->buy_character(fighters[1].price->shared_from_this());
        EXPECT_EQ(store().getInt("characters_unlocked_2"), 0) << '"' << shown << '"';
        EXPECT_EQ(store().getInt("total_coins"), 500) << '"' << shown << '"';
    }
    // An empty argument carries no label at all and must be ignored in the same way.
    f->buy_character(engine::Arg());
    EXPECT_EQ(store().getInt("characters_unlocked_2"), 0) << "no label at all";
}

TEST_F(Selection, TheChoiceIsStoredOnOpeningAndTakenOnToLevelSelection) {
    store().setInt("character_sel_1", 2);
    character_selection* f = fighterPanel({0, 100, 300});
    engine::SceneObject* levels = engine::createWidget(world, "LevelSelection", canvas);
    levels->setActive(false);
    f->level_sel_panel.reset(levels);
    open(f);
    EXPECT_EQ(shownIndex(fighters), 2) << "opens on the stored fighter";
    f->character_btn_click(3);
    // Stores the fighter on display, closes this panel and opens level_sel_panel, which therefore
    // has to be set beforehand.
    f->next_pressed(engine::Arg());
    EXPECT_EQ(store().getInt("character_sel_1"), 3);
    EXPECT_TRUE(levels->activeSelf());
    EXPECT_FALSE(f->object().activeSelf());
    // shownIndex asks each display itself, so closing the panel around them would not be enough:
    // every display has to be switched off.
    EXPECT_EQ(shownIndex(fighters), 0) << "every display put away";
}

// Only the chosen weapon's select button reads EQUIPED, through opening, choosing and buying.
TEST_F(Selection, OnlyTheChosenWeaponsButtonReadsEquiped) {
    // Weapon 3 has to be both owned and chosen in the store before the panel opens.
    store().setInt("weapons_unlocked_3", 1);
    store().setInt("weapon_sel_1", 3);
    store().setInt("total_coins", 100);
    Weapon_selection* w = weaponPanel({0, 40, 90, 150, 220, 320});
    // Checks all six words, so a button that wrongly keeps EQUIPED after the choice has moved on
    // is found too. It runs without a frame in between, which means the words must change within
    // the click itself.
    auto reads = [&](const char* when, int chosen) {
        for (int n = 1; n <= 6; ++n)
            EXPECT_EQ(w->equip_words[static_cast<std::size_t>(n)]->word_text_is,
                      n == chosen ? Word_is::Equiped : Word_is::Equip)
                << when << ", weapon " << n;
    };
    open(w);
    reads("opened on the stored weapon", 3);
    // Bringing a display out is not a choice; only next_pressed or a purchase moves the word.
    w->weapon_btn_click(1);
    reads("only looking at weapon 1", 3);
    w->next_pressed(engine::Arg());
    reads("weapon 1 chosen", 1);
    w->weapon_btn_click(2);
    w->buy_weapon(weapons[1].price->shared_from_this());
    // Buying chooses the weapon at once, without next_pressed.
    reads("weapon 2 bought", 2);
}

// An upgrade bar of weapon 2's "damage" with its fill, buy button and price label.
struct Upgrades : Selection {
    // Prices are indexed by the level being bought: with {0, 0, 20, 35} going from level 1 to 2
    // costs 20 and from 2 to 3 costs 35. The first two entries are never charged, as level 1 is
    // where a weapon starts.
    inventory* bar(int finalLevel, std::vector<int> prices) {
        engine::SceneObject* panel =
            engine::createWidget(world, inventory::kWeaponPanelName, canvas);
        panel->addComponent<Weapon_selection>();
        // Closed while the bar is put together, so that inventory first wakes with its weapon,
        // prices and references in place.
        panel->setActive(false);
        engine::SceneObject* o = engine::createWidget(world, "DamageBar", panel);
        auto* fill = o->addComponent<engine::Image>();
        button = engine::createWidget(world, "Upgrade", o);
        price = engine::createWidget(world, "Price", o)->addComponent<engine::Label>();
        auto* b = o->addComponent<inventory>();
        // The name and the weapon number below make up the store key, here "weapon_2_damage".
        b->inventory_name = "damage";
        b->weapon_number = 2;
        b->final_value = finalLevel;
        b->upgrade_prices = std::move(prices);
        b->bar_image.reset(fill);
        b->upgrade_btn.reset(button);
        b->upgrade_price_text.reset(price);
        b->not_enough_coinobj.reset(notice);
        panel->setActive(true);
        world.step(kFrame);
        return b;
    }
    engine::SceneObject* button = nullptr;
    engine::Label* price = nullptr;
};

TEST_F(Upgrades, EachLevelFillsAFifthAndTheLastHidesTheButton) {
    store().setInt("total_coins", 1000);
    // A price past the last level must not sell it.
    inventory* b = bar(5, {0, 0, 20, 35, 55, 80, 120});
    // Nothing was stored for this weapon, so the bar itself has to write the first level when it
    // wakes.
    EXPECT_EQ(store().getInt("weapon_2_damage"), 1) << "a missing level starts at the initial one";
    struct Step {
        int level;
        float fill;
        bool button;
        const char* price;
        int coins;
    };
    // The fill is the level divided by the final 5, so level 3 gives 0.6, and the price is that of
    // the next level. The coins go down by the price of the row before: 1000 - 20 = 980, - 35 =
    // 945, - 55 = 890, - 80 = 810.
    const Step steps[] = {{1, 0.2f, true, "20", 1000},
                          {2, 0.4f, true, "35", 980},
                          {3, 0.6f, true, "55", 945},
                          {4, 0.8f, true, "80", 890},
                          {5, 1.0f, false, "", 810}};
    for (const Step& s : steps) {
        EXPECT_EQ(store().getInt("weapon_2_damage"), s.level);
        EXPECT_FLOAT_EQ(b->bar_image->fillAmount, s.fill) << "level " << s.level;
        EXPECT_EQ(button->activeSelf(), s.button) << "level " << s.level;
        EXPECT_EQ(price->text, s.price) << "level " << s.level;
        EXPECT_EQ(store().getInt("total_coins"), s.coins) << "level " << s.level;
        // No frame has run since the press, so the coin label must be brought up to date within
        // the press itself.
        EXPECT_EQ(coins->text, std::to_string(s.coins)) << "the weapon panel shows the coins";
        // Pressed after the checks, so each row sees the result of the press before it. The fifth
        // press comes at the last level and must neither charge the 120 nor raise the level.
        b->upgrade_pressed();
    }
    EXPECT_EQ(store().getInt("weapon_2_damage"), 5) << "no level past the last";
    EXPECT_EQ(store().getInt("total_coins"), 810) << "nothing charged at the end";
}

TEST_F(Upgrades, OneCoinShortShowsTheNoticeAndKeepsTheLevel) {
    // One less than the 20 that level 2 costs.
    store().setInt("total_coins", 19);
    inventory* b = bar(3, {0, 0, 20, 35});
    b->upgrade_pressed();
    EXPECT_TRUE(notice->activeSelf());
    EXPECT_EQ(store().getInt("weapon_2_damage"), 1);
    EXPECT_EQ(store().getInt("total_coins"), 19);
}

TEST_F(Upgrades, ClipSizePipsShowEveryLevelUpToTheStoredOne) {
    store().setInt("weapon_5_clipsize", 2);
    engine::SceneObject* o = engine::createWidget(world, "Clip", canvas);
    o->setActive(false);
    auto* clip = o->addComponent<clip_size_controller>();
    clip->weapon_number = 5;
    clip->final_value = 3;
    // Levels 0 to 3 need four pips. Pip i shows when i is at most the stored level, so level 2
    // lights pips 0, 1 and 2.
    for (int i = 0; i < 4; ++i)
        clip->blips.emplace_back(engine::createWidget(world, "Pip", o));
    auto* buy = engine::createWidget(world, "Buy", o);
    auto* label = engine::createWidget(world, "Price", o)->addComponent<engine::Label>();
    clip->upgrade_btn.reset(buy);
    clip->upgrade_price_text.reset(label);
    clip->upgrade_prices = {0, 0, 25, 40};
    o->setActive(true);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(clip->blips[i]->activeSelf(), i <= 2) << "pip " << i;
    // Level 2 is stored, so the label shows the price of level 3, which is upgrade_prices[3].
    EXPECT_EQ(label->text, "40");
    // The level is written straight into the store, so the panel has to be closed and opened to
    // read it again. 3 is also the final value, which hides the button and empties the price.
    store().setInt("weapon_5_clipsize", 3);
    o->setActive(false);
    o->setActive(true);
    EXPECT_TRUE(clip->blips[3]->activeSelf());
    EXPECT_FALSE(buy->activeSelf());
    EXPECT_EQ(label->text, "");
}

}  // namespace
