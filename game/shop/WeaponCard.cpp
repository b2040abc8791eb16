/*
 * Builds the weapon card of the selection screen: a grid of name buttons, two arrows, and for each
 * weapon a display with its upgrade bars, price and buy or equip button. The card's
 * Weapon_selection component keeps the name buttons, displays and equip words in lists indexed by
 * weapon number, from 1, and receives the clicks for choosing, buying and equipping. Each upgrade
 * row looks after itself through its own inventory component. A display also carries a StageLink,
 * so switching it on brings out the matching model on the stand.
 */
#include "game/shop/WeaponCard.h"

#include <string>
#include <string_view>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/rigs/WeaponModels.h"
#include "game/shop/CardParts.h"
#include "game/shop/SelectionStage.h"
#include "game/shop/ShopPictures.h"
#include "game/shop/StageParts.h"
#include "localization/Language_Changer.h"
#include "localization/TextBinding.h"
#include "menus/Weapon_selection.h"
#include "menus/WidgetKit.h"
#include "menus/clip_size_controller.h"
#include "menus/guns.h"
#include "menus/inventory.h"
#include "progression/PriceTable.h"
#include "progression/StoredKeys.h"

using namespace WidgetKit;

namespace shop {
namespace {

// Adds one upgrade row to a display. `stat` names both the row object and the inventory value, and
// selects the upgrade prices, so it has to be a name the price table knows.
void statBar(engine::World& world, engine::SceneObject* parent, float y, int weapon,
             std::string_view stat, Word_is name, const PriceTable& prices,
             engine::SceneObject* notice) {
    engine::SceneObject* row =
        widget(world, "Stat_" + std::string(stat), parent, {0.0f, y}, {420.0f, 60.0f});
    // Off until the inventory has its fields, then switched on at the end; the display around it
    // is still off at that point.
    row->setActive(false);
    word(text(world, row, "Name", {-150.0f, 12.0f}, {120.0f, 30.0f}, "", 22, kWhite), name);
    // The track spans -210 to 90 and the upgrade button 90 to 210, which uses up the 420 of the
    // row exactly.
    engine::SceneObject* track = widget(world, "Track", row, {-60.0f, -14.0f}, {300.0f, 24.0f});
    picture(*track, ShopPictures::kBarTrack, ShopPictures::kBorder);
    // Slightly smaller than the track, leaving a rim of 2 on each side.
    engine::SceneObject* fillObject = widget(world, "Fill", track, {0.0f, 0.0f}, {296.0f, 20.0f});
    engine::Image& fill = picture(*fillObject, ShopPictures::kBarFill);
    fill.type = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Horizontal;
    engine::Button& up = button(world, row, "Upgrade", {150.0f, 0.0f}, {120.0f, 56.0f},
                                ShopPictures::kPlates, ShopPictures::kGreen, "", 24);
    engine::Label& priceText = caption(up.object());
    picture(*widget(world, "Coin", &up.object(), {-44.0f, 0.0f}, {28.0f, 28.0f}),
            ShopPictures::kCoin);
    auto* bar = row->addComponent<inventory>();
    bar->inventory_name = std::string(stat);
    bar->weapon_number = weapon;
    bar->initial_value = prices.upgrade_initial;
    bar->final_value = prices.upgrade_final;
    bar->upgrade_prices = prices.upgradePrices(stat);
    bar->bar_image.reset(&fill);
    bar->upgrade_btn.reset(&up.object());
    bar->upgrade_price_text.reset(&priceText);
    bar->not_enough_coinobj.reset(notice);
    up.onClick.bind(row, inventory::Op::upgrade_pressed);
    // The clip size row has two components working on one button and one price label, so both get
    // the same weapon, limits and price list.
    if (stat == WeaponStat::clipsize) {
        // The pips of the clip size, over the bar, woken again after each upgrade.
        auto* clip = row->addComponent<clip_size_controller>();
        clip->weapon_number = weapon;
        clip->initial_value = prices.upgrade_initial;
        clip->final_value = prices.upgrade_final;
        clip->upgrade_prices = bar->upgrade_prices;
        clip->upgrade_btn.reset(&up.object());
        clip->upgrade_price_text.reset(&priceText);
        // The end is included: pips stand for the values 0 to upgrade_final. With a final value of
        // 5 that makes six, from -135 to 135, centred on the track; other limits would put the row
        // off centre.
        for (int i = 0; i <= prices.upgrade_final; ++i) {
            engine::SceneObject* pip =
                widget(world, "Pip", track, {-135.0f + 54.0f * static_cast<float>(i), 0.0f},
                       {22.0f, 22.0f});
            picture(*pip, ShopPictures::kPip);
            clip->blips.emplace_back(pip);
        }
        // Added next to the bound upgrade_pressed, not in its place. Going off and on wakes both
        // components of the row, not just the pips.
        up.onClick.add(row, [row] {
            row->setActive(false);
            row->setActive(true);
        });
    }
    row->setActive(true);
}

// Builds the display of weapon n. The number indexes the price list and the stage's models
// directly, so both need an entry at n, with slot 0 unused here.
void weaponDisplay(engine::World& world, engine::SceneObject* card, Weapon_selection& sel, int n,
                   const PriceTable& prices, const SelectionStage& stage,
                   engine::SceneObject* notice) {
    engine::SceneObject* d =
        widget(world, "Weapon" + std::to_string(n), card, {0.0f, -70.0f}, {420.0f, 300.0f});
    // Stays off when this function returns. With several displays on at once they would overlap,
    // and their StageLinks would put several models on the stand together.
    d->setActive(false);
    key(text(world, d, "Name", {0.0f, 118.0f}, {260.0f, 50.0f}, "", 36, kGoldText),
        std::string(weaponNameKey(n)));
    statBar(world, d, 50.0f, n, WeaponStat::damage, Word_is::damage, prices, notice);
    // A weapon that fires gets the clip size as its second bar, any other the speed, captioned
    // with the word for stability. Both use the same place.
    if (weaponFires(n))
        statBar(world, d, -20.0f, n, WeaponStat::clipsize, Word_is::ClipSize, prices, notice);
    else
        statBar(world, d, -20.0f, n, WeaponStat::speed, Word_is::Stability, prices, notice);

    // The locked and owned rows fill the same box, so only one may show at a time; the guns
    // component below is given both.
    engine::SceneObject* locked = widget(world, "Locked", d, {0.0f, -100.0f}, {420.0f, 80.0f});
    picture(*widget(world, "Lock", locked, {-170.0f, 0.0f}, {56.0f, 56.0f}), ShopPictures::kLock);
    engine::Label& priceLabel =
        priceRow(world, locked, {-40.0f, 0.0f}, prices.weapons[static_cast<std::size_t>(n)]);
    engine::Button& buy = button(world, locked, "WeaponBuyButton", {130.0f, 0.0f}, {170.0f, 70.0f},
                                 ShopPictures::kPlates, ShopPictures::kGreen, "", 32);
    word(caption(buy.object()), Word_is::Buy);
    // The object of the price label goes along as the argument of buy_weapon.
    buy.onClick.bind(&sel.object(), Weapon_selection::Op::buy_weapon, &priceLabel.object());
    engine::SceneObject* owned = widget(world, "Owned", d, {0.0f, -100.0f}, {420.0f, 80.0f});
    engine::Button& equip = button(world, owned, "WeaponEquipButton", {0.0f, 0.0f}, {240.0f, 70.0f},
                                   ShopPictures::kPlates, ShopPictures::kGold, "", 34);
    engine::Label& equipWord = word(caption(equip.object()), Word_is::Equip);
    // Appended once per weapon, so the entry at n belongs to weapon n only while the displays are
    // built in order.
    sel.equip_words.emplace_back(equipWord.object().getComponent<Language_Changer>());
    equip.onClick.bind(&sel.object(), Weapon_selection::Op::next_pressed, &equip.object());

    auto* badge = d->addComponent<guns>();
    badge->this_weapon_no = n;
    badge->locked_obj.reset(locked);
    badge->unlocked_obj.reset(owned);
    // The link's fighter number stays 0, so it switches the weapon model and leaves the fighter as
    // it is.
    d->addComponent<StageLink>()->weapon.reset(stage.weapons[n]);
    sel.guns.emplace_back(d);
}

}  // namespace

void buildWeaponCard(engine::World& world, engine::SceneObject* panel, const PriceTable& prices,
                     const SelectionStage& stage, engine::SceneObject* notice) {
    // Named as the upgrade bars look for it.
    engine::SceneObject* card = anchored(world, inventory::kWeaponPanelName, panel, {1.0f, 0.5f},
                                         {-250.0f, -30.0f}, {460.0f, 560.0f});
    // Switched off while it is built and always on afterwards, whatever state the panel around it
    // has.
    card->setActive(false);
    picture(*card, ShopPictures::kCard, ShopPictures::kBorder).raycastTarget = true;
    word(text(world, card, "Title", {0.0f, 244.0f}, {400.0f, 50.0f}, "", 34, kWhite),
         Word_is::weaponselection);
    auto* sel = card->addComponent<Weapon_selection>();
    sel->name_red_image = ShopPictures::kRed;
    sel->name_black_image = ShopPictures::kBlack;
    sel->not_enough_coinobj.reset(notice);
    // An empty slot 0 in each list lets the weapon number serve as the index without an offset.
    sel->guns.resize(1);
    sel->name_btns.resize(1);
    sel->equip_words.resize(1);
    for (int n = 1; n <= kWeaponCount; ++n) {
        // Three names to a row: weapon 5 falls in row 1, column 1, which puts its button at x 0, y
        // 128.
        const int row = (n - 1) / 3, column = (n - 1) % 3;
        engine::Button& b =
            button(world, card, "WeaponName_" + std::to_string(n),
                   {-140.0f + 140.0f * column, 184.0f - 56.0f * row}, {132.0f, 50.0f},
                   ShopPictures::kPlates, ShopPictures::kBlack, "", 22);
        key(caption(b.object()), std::string(weaponNameKey(n)));
        b.onClick.bind(card, Weapon_selection::Op::weapon_btn_click, n);
        sel->name_btns.emplace_back(&b.object());
    }
    // The arrows are level with the weapon's name: the display sits at -70 and the name 118 above
    // that, which makes 48.
    arrow(world, card, "PreviousWeapon", {-180.0f, 48.0f}, true, card,
          Weapon_selection::Op::prev_weapon_btn_click);
    arrow(world, card, "NextWeapon", {180.0f, 48.0f}, false, card,
          Weapon_selection::Op::next_weapon_btn_click);
    for (int n = 1; n <= kWeaponCount; ++n)
        weaponDisplay(world, card, *sel, n, prices, stage, notice);
    card->setActive(true);
}

}  // namespace shop
