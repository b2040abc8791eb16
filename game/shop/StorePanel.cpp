/*
 * Fills two ready-made panels with their contents: the item store and the notice for too few
 * coins. The store reads the price table, makes a tab button per kind of item and a page of pack
 * cards per list of packs, and records the buttons and pages in the store_selection component on
 * the panel. Clicks are bound by operation name to that component, with a number or the clicked
 * button as argument. The notice works the same way through nec_selection, which is handed the
 * panels it may have to deal with.
 */
#include <iterator>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilders.h"
#include "game/shop/CoinCounter.h"
#include "game/shop/ShopPanels.h"
#include "game/shop/ShopPictures.h"
#include "localization/TextBinding.h"
#include "menus/WidgetKit.h"
#include "menus/nec_selection.h"
#include "menus/purchase_meta.h"
#include "menus/store_selection.h"
#include "progression/PriceTable.h"
#include "progression/show_values.h"

using namespace WidgetKit;

namespace shop {
namespace {

// One row of the tab table: how the tab looks, which stock its badge counts, what its buy buttons
// call and where its pages come from and go to. The pointers are borrowed, from the price table
// and from the store component.
struct Tab {
    Word_is name;
    const char* nameKey;  // when set, the tab is named by this language-file key instead
    const char* icon;
    show_values::value_type stock;
    engine::Name buy;
    const PackPages* pages;
    std::vector<engine::ObjectRef>* shownPages;  // where the store keeps the tab's pages
    engine::Name openPage;                       // empty: one page, no page buttons
};

// Builds one page of a tab, a card for each pack side by side, and returns it for the caller to
// show or hide and to store. An empty pack list gives an empty page.
engine::SceneObject* packPage(engine::World& world, engine::SceneObject* card,
                              store_selection& store, const Tab& tab,
                              const std::vector<StorePack>& packs, int pageNo) {
    engine::SceneObject* page =
        widget(world, "Page" + std::to_string(pageNo), card, {0.0f, -30.0f}, {960.0f, 320.0f});
    const float spread = 310.0f;
    for (std::size_t i = 0; i < packs.size(); ++i) {
        // Centres the row whatever the number of packs: three stand at -310, 0 and 310, two at
        // -155 and 155. The count is turned into a float before 1 is taken off, so an empty list
        // could not wrap round.
        const float x =
            (static_cast<float>(i) - (static_cast<float>(packs.size()) - 1.0f) * 0.5f) * spread;
        engine::SceneObject* pack =
            widget(world, "Pack" + std::to_string(i + 1), page, {x, 0.0f}, {280.0f, 300.0f});
        picture(*pack, ShopPictures::kBlack, ShopPictures::kBorder).raycastTarget = true;
        picture(*widget(world, "Icon", pack, {0.0f, 70.0f}, {130.0f, 130.0f}), tab.icon);
        bindNumberText(text(world, pack, "Items", {0.0f, -22.0f}, {240.0f, 54.0f},
                            "x" + std::to_string(packs[i].items), 46, kWhite));
        engine::Button& buy = button(world, pack, "BuyPack", {0.0f, -100.0f}, {220.0f, 76.0f},
                                     ShopPictures::kPlates, ShopPictures::kGreen, "", 36);
        picture(*widget(world, "Coin", &buy.object(), {-66.0f, 0.0f}, {44.0f, 44.0f}),
                ShopPictures::kCoin);
        // The caption starts empty and moves right to make room for the coin; purchase_meta gets
        // it as its text_label.
        engine::Label& price = caption(buy.object());
        price.object().getComponent<engine::RectTransform>()->anchoredPosition.x = 22.0f;
        auto* meta = buy.object().addComponent<purchase_meta>();
        meta->number_of_items = packs[i].items;
        meta->price = packs[i].price;
        meta->text_label.reset(&price);
        // The button itself goes along as the argument. It carries the purchase_meta with this
        // pack's count and price, so one operation can serve all the packs of a tab.
        buy.onClick.bind(&store.object(), tab.buy, &buy.object());
    }
    return page;
}

}  // namespace

// Expects a panel that has not been filled before, since it adds components and children without
// looking for earlier ones.
void fillStorePanel(const ShopPanelParts& parts) {
    engine::World& world = parts.world;
    ShopPictures::registerAll(world);
    const PriceTable prices = readPriceTable();
    engine::SceneObject* panel = parts.panel;
    // The panel is switched off while its components are still missing their fields, and gets back
    // the state it came with at the end.
    const bool wasOn = panel->activeSelf();
    panel->setActive(false);
    auto* shadeImage = panel->addComponent<engine::Image>();
    shadeImage->color = {0.02f, 0.01f, 0.06f, 0.8f};  // nothing behind the store takes a touch

    engine::SceneObject* card = widget(world, "Card", panel, {0.0f, -10.0f}, {1060.0f, 620.0f});
    picture(*card, ShopPictures::kCard, ShopPictures::kBorder).raycastTarget = true;
    word(text(world, card, "Title", {0.0f, 270.0f}, {500.0f, 60.0f}, "", 44, kWhite),
         Word_is::ItemShop);
    coinCounter(world, card, {1.0f, 1.0f}, {-140.0f, -50.0f});

    auto* store = panel->addComponent<store_selection>();
    store->Selected_Sprite = ShopPictures::kTabLit;
    store->Normal_Sprite = ShopPictures::kTab;
    store->nec_panel.reset(parts.notEnoughCoins);
    // Slot 0 stays empty so that the tab buttons, appended in order, land at 1, 2 and 3, the same
    // numbers their clicks send.
    store->Panels.resize(1);
    // The rows point into `prices`, a local, and into the lists of the store component, so this
    // table is for use within the function only. The third tab has a language key because its name
    // differs from the table word, and an empty openPage because it gets no page buttons.
    const Tab tabs[] = {
        {Word_is::Medic, nullptr, ShopPictures::kMedic, show_values::value_type::medic,
         store_selection::Op::buy_medic_pack, &prices.medic, &store->medic_panels,
         store_selection::Op::open_medic},
        {Word_is::Power, nullptr, ShopPictures::kPower, show_values::value_type::power,
         store_selection::Op::buy_power_pack, &prices.power, &store->power_panels,
         store_selection::Op::open_power},
        {Word_is::Pack, "BUTT KICK", ShopPictures::kButtKick, show_values::value_type::buttkick,
         store_selection::Op::buy_Butt_Kick, &prices.buttkick, &store->Butt_Kick_Panels,
         engine::Name()},
    };
    for (int t = 0; t < static_cast<int>(std::size(tabs)); ++t) {
        const Tab& tab = tabs[t];
        // The tabs are centred at -330, 0 and 330; at 300 wide they leave gaps of 30.
        engine::Button& b =
            button(world, card, "Tab" + std::to_string(t + 1), {-330.0f + 330.0f * t, 186.0f},
                   {300.0f, 76.0f}, ShopPictures::kPlates, ShopPictures::kTab, "", 30);
        engine::Label& name = caption(b.object());
        name.object().getComponent<engine::RectTransform>()->anchoredPosition.x = 40.0f;
        if (tab.nameKey)
            key(name, tab.nameKey);
        else
            word(name, tab.name);
        picture(*widget(world, "Icon", &b.object(), {-110.0f, 0.0f}, {58.0f, 58.0f}), tab.icon);
        // How many the player holds, in a dark badge on the tab's corner.
        engine::SceneObject* badge =
            widget(world, "HeldBadge", &b.object(), {134.0f, 34.0f}, {58.0f, 38.0f});
        picture(*badge, ShopPictures::kBlack, ShopPictures::kBorder);
        engine::Label& held =
            text(world, badge, "Held", {0.0f, 0.0f}, {54.0f, 34.0f}, "0", 26, kGoldText);
        auto* count = held.object().addComponent<show_values>();
        count->type = tab.stock;
        count->text.reset(&held);
        // Sends t + 1, the tab's index in store->Panels, not the loop's own number.
        b.onClick.bind(panel, store_selection::Op::button_item_clicked, t + 1);
        store->Panels.emplace_back(&b.object());

        for (std::size_t p = 0; p < tab.pages->size(); ++p) {
            engine::SceneObject* page =
                packPage(world, card, *store, tab, (*tab.pages)[p], static_cast<int>(p));
            // Only the first page of the first tab starts out visible; the pages of a tab lie on
            // the same spot, so two at once would cover each other.
            page->setActive(t == 0 && p == 0);
            // Pages are appended in price table order, and the page buttons below rely on it: they
            // send the index p.
            tab.shownPages->emplace_back(page);
        }
    }
    // Page buttons on every page of a tab, the shown page's lit, to go back and forth.
    for (const Tab& tab : tabs) {
        // Runs after the loop above because the number of buttons depends on how many pages the
        // tab ended up with. Each page carries its own full set, hidden and shown along with it,
        // so which button is lit is fixed when it is built and needs no update. Two pages make
        // four buttons, at -40 and 40 on each page, just below the pack cards.
        const std::vector<engine::ObjectRef>& pages = *tab.shownPages;
        if (tab.openPage.empty() || pages.size() < 2) continue;
        for (std::size_t shown = 0; shown < pages.size(); ++shown)
            for (std::size_t p = 0; p < pages.size(); ++p) {
                engine::Button& dot = button(
                    world, pages[shown].get(), "PageButton" + std::to_string(p + 1),
                    {-40.0f + 80.0f * static_cast<float>(p), -190.0f}, {64.0f, 56.0f},
                    ShopPictures::kPlates, p == shown ? ShopPictures::kTabLit : ShopPictures::kTab,
                    std::to_string(p + 1), 30);
                bindNumberText(caption(dot.object()));
                dot.onClick.bind(panel, tab.openPage, static_cast<int>(p));
            }
    }

    engine::Button& back =
        button(world, card, "StoreBackButton", {-380.0f, -262.0f}, {220.0f, 70.0f},
               ShopPictures::kPlates, ShopPictures::kBlue, "", 32);
    word(caption(back.object()), Word_is::back);
    back.onClick.bind(panel, store_selection::Op::back_pressed);
    panel->setActive(wasOn);
}

// Same steps as the store: register the pictures, switch the panel off, fill it, put its state
// back. The OK button calls nec_selection on the panel.
void fillNotEnoughCoins(const ShopPanelParts& parts) {
    engine::World& world = parts.world;
    ShopPictures::registerAll(world);
    engine::SceneObject* panel = parts.panel;
    const bool wasOn = panel->activeSelf();
    panel->setActive(false);
    auto* shadeImage = panel->addComponent<engine::Image>();
    shadeImage->color = {0.02f, 0.01f, 0.06f, 0.75f};
    engine::SceneObject* card = widget(world, "Card", panel, {0.0f, 0.0f}, {640.0f, 380.0f});
    picture(*card, ShopPictures::kCard, ShopPictures::kBorder).raycastTarget = true;
    word(text(world, card, "Title", {0.0f, 130.0f}, {560.0f, 60.0f}, "", 42, kWhite),
         Word_is::NotEnoughCoins);
    picture(*widget(world, "Coin", card, {0.0f, 20.0f}, {130.0f, 130.0f}), ShopPictures::kCoin);
    auto* notice = panel->addComponent<nec_selection>();
    notice->main_menu_panel.reset(parts.mainPanel);
    notice->adv_panel.reset(parts.store);  // over the menu, the store follows the notice
    notice->Character_Selection_Panel.reset(parts.fighterSelection);
    engine::Button& ok = button(world, card, "OkButton", {0.0f, -120.0f}, {240.0f, 80.0f},
                                ShopPictures::kPlates, ShopPictures::kGold, "", 40);
    word(caption(ok.object()), Word_is::Ok);
    ok.onClick.bind(panel, nec_selection::Op::ok_pressed);
    panel->setActive(wasOn);
}

}  // namespace shop
