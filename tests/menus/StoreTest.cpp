/*
 * These tests drive the store panel through the calls its buttons make and read the result from
 * the settings store, the labels and the active flags of the pages. A purchase takes the pack
 * object as its argument, checks its price against the stored coins, then changes the stored
 * balance and item count or raises the notice. StoreRig builds the panel closed, either alone as
 * in the menu or with a fighter, HUD and stock as in a level, where opening it also stops the
 * clock. A test has to call open() before it relies on what the store does on opening. The last
 * test covers the notice on its own, without the rig.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiBuilders.h"
#include "level/IngameGui.h"
#include "level/store_item_controller.h"
#include "menus/nec_selection.h"
#include "menus/purchase_meta.h"
#include "menus/store_selection.h"
#include "progression/show_values.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The store as the menus build it: three tabs with their pages (two medic, two power, one
// butt-kick page), a pack button with its price tag on each page, a coin label and the
// not-enough-coins notice. `inLevel` adds what a level has: the fighter, the HUD with its
// counters and the level's stock.
struct StoreRig {
    // The balance is stored before any object exists, so the coin label and the store never see
    // another amount. In a level the HUD stays inactive until its three count labels are wired,
    // and the stock is added after the HUD.
    explicit StoreRig(bool inLevel, int coins) {
        engine::settings(world).setInt("total_coins", coins);
        canvas = engine::createCanvas(world, "UI");
        if (inLevel) {
            world.createObject("Fighter")->setTag("Player");
            engine::SceneObject* hud = world.createObject("InGameGui");
            hud->setTag(IngameGui::kTag);
            hud->setActive(false);
            gui = hud->addComponent<IngameGui>();
            gui->medi_kit_count = hudLabel(hud, "Medic");
            gui->power_count = hudLabel(hud, "Power");
            gui->Butt_Kick_Text = hudLabel(hud, "ButtKicks");
            hud->setActive(true);
            engine::SceneObject* stock = world.createObject("Stock");
            stock->setTag(store_item_controller::kTag);
            stock->addComponent<store_item_controller>();
        }
        coinLabel = engine::createWidget(world, "Coins", canvas)->addComponent<engine::Label>();
        coinLabel->object().addComponent<show_values>();
        notice = engine::createWidget(world, "NotEnoughCoins", canvas);
        notice->setActive(false);
        engine::SceneObject* panel = engine::createWidget(world, "Store", canvas);
        // The panel is closed while it is being wired, so the store's opening work waits for
        // open().
        panel->setActive(false);
        store = panel->addComponent<store_selection>();
        store->Selected_Sprite = "tab-lit";
        store->Normal_Sprite = "tab";
        store->nec_panel.reset(notice);
        // Slot 0 is left empty so that the tab numbers 1 to 3 index Panels directly.
        store->Panels.resize(1);
        for (int tab = 1; tab <= 3; ++tab) {
            engine::SceneObject* b = engine::createWidget(world, "Tab", panel);
            b->addComponent<engine::Image>()->sprite = "tab";
            store->Panels.emplace_back(b);
        }
        // page() appends to packs as it runs and braced lists are evaluated left to right, so
        // packs holds the medic packs at 0 and 1, the power packs at 2 and 3 and the butt-kick
        // pack at 4. Reordering these lines would shift the indices used by the tests.
        medic = {page(panel, 3, 15), page(panel, 10, 40)};
        power = {page(panel, 1, 20), page(panel, 3, 50)};
        kicks = {page(panel, 5, 12)};
        for (engine::SceneObject* p : medic)
            store->medic_panels.emplace_back(p);
        for (engine::SceneObject* p : power)
            store->power_panels.emplace_back(p);
        for (engine::SceneObject* p : kicks)
            store->Butt_Kick_Panels.emplace_back(p);
        world.step(kFrame);
    }
    engine::Ref<engine::Label> hudLabel(engine::SceneObject* hud, const char* name) {
        return engine::Ref<engine::Label>(
            world.createObject(name, hud)->addComponent<engine::Label>());
    }
    // The nesting is page, then pack, then price label, each as the first child. packArg() and the
    // price check find them by that position, so nothing may be placed in front of them.
    engine::SceneObject* page(engine::SceneObject* panel, int items, int price) {
        engine::SceneObject* p = engine::createWidget(world, "Page", panel);
        engine::SceneObject* pack = engine::createWidget(world, "Pack", p);
        auto* meta = pack->addComponent<purchase_meta>();
        meta->number_of_items = items;
        meta->price = price;
        meta->text_label.reset(
            engine::createWidget(world, "Price", pack)->addComponent<engine::Label>());
        packs.push_back(pack);
        return p;
    }
    void open() {
        store->object().setActive(true);
        world.step(kFrame);
    }
    // Hands over the pack object that carries the purchase_meta, the way its button would, and not
    // the page around it.
    engine::Arg packArg(engine::SceneObject* page) {
        return page->transform().child(0)->object().shared_from_this();
    }
    int stored(const char* key) { return engine::settings(world).getInt(key); }
    // True only if all pages of the list are active by their own flag, whatever state their
    // parents are in. This is not the opposite of hidden(): with one of two pages open both return
    // false, which is why the tab test checks the two together.
    bool shown(const std::vector<engine::SceneObject*>& pages) {
        for (engine::SceneObject* p : pages)
            if (!p->activeSelf()) return false;
        return true;
    }
    bool hidden(const std::vector<engine::SceneObject*>& pages) {
        for (engine::SceneObject* p : pages)
            if (p->activeSelf()) return false;
        return true;
    }

    engine::World world;
    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* notice = nullptr;
    engine::Label* coinLabel = nullptr;
    IngameGui* gui = nullptr;
    store_selection* store = nullptr;
    // Plain pointers to objects created in the world above, usable only as long as the rig lives.
    std::vector<engine::SceneObject*> medic, power, kicks, packs;
};

TEST(Store, APackCostingExactlyTheBalanceIsBoughtAndOneCoinShortChangesNothing) {
    struct Case {
        const char* what;
        int coins;
        bool bought;
    };
    // The second medic pack gives 10 items for 40 coins. With 40 coins the balance drops to 0,
    // with 100 to 60, and with 39 both balance and item count stay as they were and the notice
    // opens.
    for (const Case& c : {Case{"exactly the balance", 40, true}, Case{"one coin short", 39, false},
                          Case{"plenty", 100, true}}) {
        StoreRig s(false, c.coins);
        s.open();
        EXPECT_EQ(s.packs[1]->transform().child(0)->object().getComponent<engine::Label>()->text,
                  "40")
            << "the tag shows its price";
        s.store->buy_medic_pack(s.packArg(s.medic[1]));
        s.world.step(kFrame);
        EXPECT_EQ(s.stored("total_coins"), c.bought ? c.coins - 40 : c.coins) << c.what;
        EXPECT_EQ(s.stored("Player_Medic"), c.bought ? 10 : 0) << c.what;
        EXPECT_EQ(s.notice->activeSelf(), !c.bought) << c.what;
        // The label is compared with the stored balance, so it has to follow a purchase and also
        // stay right after a refused one.
        EXPECT_EQ(s.coinLabel->text, std::to_string(s.stored("total_coins"))) << c.what;
    }
}

TEST(Store, EachPackAddsToItsOwnKey) {
    StoreRig s(false, 100);
    // Starting from 2 shows that a pack adds to the stored count and does not replace it: 2 and 5
    // make 7.
    engine::settings(s.world).setInt("Butt_Kicks", 2);
    s.open();
    s.store->buy_power_pack(s.packArg(s.power[0]));
    s.store->buy_Butt_Kick(s.packArg(s.kicks[0]));
    EXPECT_EQ(s.stored("Intant_Power_Kill"), 1);
    EXPECT_EQ(s.stored("Butt_Kicks"), 7);
    EXPECT_EQ(s.stored("Player_Medic"), 0);
    // 100 coins less 20 for the power pack and 12 for the butt-kick pack leave 68.
    EXPECT_EQ(s.stored("total_coins"), 68);
    s.store->buy_medic_pack(engine::Arg());
    EXPECT_EQ(s.stored("total_coins"), 68) << "a button without a price tag sells nothing";
}

// The HUD labels are read straight after each purchase, with no frame between, so the purchase
// itself has to refresh them. The power count also starts at two, and the pack of three brings it
// to 5.
TEST(Store, InALevelItPausesWhileOpenAndTheHudCountsFollowAPurchase) {
    StoreRig s(true, 100);
    s.open();
    EXPECT_TRUE(s.store->is_game_play);
    EXPECT_EQ(s.world.time().timeScale, 0.0f) << "paused from the first frame";
    s.store->buy_medic_pack(s.packArg(s.medic[0]));
    EXPECT_EQ(s.gui->medi_kit_count->text, "5") << "two from the level start and three bought";
    EXPECT_EQ(s.gui->total_medic_packs, 5);
    // Closing has to restore the time scale at once, since world time stands still while it is 0.
    s.store->back_pressed();
    EXPECT_EQ(s.world.time().timeScale, 1.0f);
    s.open();
    EXPECT_EQ(s.world.time().timeScale, 0.0f) << "paused again on the next opening";
    s.store->buy_power_pack(s.packArg(s.power[1]));
    EXPECT_EQ(s.gui->power_count->text, "5");
}

TEST(Store, InTheMenuTimeRunsOnWhenItCloses) {
    // Without a fighter, HUD and stock the store takes itself to be in the menu, so opening it
    // must leave the time scale at 1.
    StoreRig s(false, 60);
    s.open();
    EXPECT_FALSE(s.store->is_game_play);
    EXPECT_EQ(s.world.time().timeScale, 1.0f);
    s.store->back_pressed();
    s.world.step(kFrame);
    EXPECT_EQ(s.world.time().timeScale, 1.0f);
    EXPECT_FALSE(s.store->object().activeSelf());
}

TEST(Store, TabsShowOnlyTheirOwnPagesAndAnUnknownTabShowsNothing) {
    StoreRig s(false, 0);
    s.open();
    struct Case {
        int tab;
        bool medic, power, kicks;
    };
    // Tab 1 comes after the others so that its pages have to be switched on again. The unknown
    // tabs 5 and 0 follow it, so they have visible pages to hide.
    const Case cases[] = {{2, false, true, false},
                          {3, false, false, true},
                          {1, true, false, false},
                          {5, false, false, false},
                          {0, false, false, false}};
    for (const Case& c : cases) {
        s.store->button_item_clicked(c.tab);
        EXPECT_EQ(s.shown(s.medic), c.medic) << "tab " << c.tab;
        EXPECT_EQ(s.hidden(s.medic), !c.medic) << "tab " << c.tab;
        EXPECT_EQ(s.shown(s.power), c.power) << "tab " << c.tab;
        EXPECT_EQ(s.hidden(s.power), !c.power) << "tab " << c.tab;
        EXPECT_EQ(s.shown(s.kicks), c.kicks) << "tab " << c.tab;
    }
    s.store->button_item_clicked(2);
    for (int tab = 1; tab <= 3; ++tab)
        EXPECT_EQ(s.store->Panels[tab]->getComponent<engine::Image>()->sprite,
                  tab == 2 ? "tab-lit" : "tab");
    // open_medic and open_power take an index into their page list, counted from 0, unlike the tab
    // numbers. Each shows that single page and hides its neighbours as well as the other kinds.
    s.store->open_medic(1);
    EXPECT_TRUE(s.medic[1]->activeSelf());
    EXPECT_FALSE(s.medic[0]->activeSelf());
    EXPECT_TRUE(s.hidden(s.power));
    s.store->open_power(0);
    EXPECT_TRUE(s.power[0]->activeSelf());
    EXPECT_TRUE(s.hidden(s.medic));
    // Closing and reopening after a power page was shown has to bring the lighting back to the
    // first tab.
    s.store->object().setActive(false);
    s.open();
    EXPECT_EQ(s.store->Panels[1]->getComponent<engine::Image>()->sprite, "tab-lit");
    EXPECT_EQ(s.store->Panels[2]->getComponent<engine::Image>()->sprite, "tab");
}

TEST(NotEnoughCoins, OkClosesTheNoticeAndPutsTheShownFighterBackOverTheFighterPanel) {
    engine::World world;
    engine::SceneObject* canvas = engine::createCanvas(world, "UI");
    engine::SceneObject* mainPanel = engine::createWidget(world, "Main", canvas);
    engine::SceneObject* offers = engine::createWidget(world, "Offers", canvas);
    offers->setActive(false);
    engine::SceneObject* noticeObject = engine::createWidget(world, "Notice", canvas);
    // ok_pressed() always closes the notice, but opens the offers only if the main menu panel is
    // active at that moment.
    auto* notice = noticeObject->addComponent<nec_selection>();
    notice->main_menu_panel.reset(mainPanel);
    notice->adv_panel.reset(offers);
    notice->ok_pressed();
    EXPECT_TRUE(offers->activeSelf()) << "over the main menu the offers follow";
    EXPECT_FALSE(noticeObject->activeSelf());
    // Offers and notice are put back by hand, so the second press differs from the first only in
    // the hidden main panel.
    offers->setActive(false);
    mainPanel->setActive(false);
    noticeObject->setActive(true);
    notice->ok_pressed();
    EXPECT_FALSE(offers->activeSelf()) << "not over another panel";
}

}  // namespace
