#include <string>
#include <string_view>

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilders.h"
#include "game/fighters/FighterDataReader.h"
#include "game/rigs/WeaponModels.h"
#include "game/shop/CoinCounter.h"
#include "game/shop/SelectionStage.h"
#include "game/shop/ShopPanels.h"
#include "game/shop/ShopPictures.h"
#include "game/shop/ShopPrices.h"
#include "game/shop/StageParts.h"
#include "localization/TextBinding.h"
#include "menus/RotatingCharacters.h"
#include "menus/Weapon_selection.h"
#include "menus/WidgetKit.h"
#include "menus/character_selection.h"
#include "menus/characters_lock_unlock.h"
#include "menus/clip_size_controller.h"
#include "menus/guns.h"
#include "menus/inventory.h"
#include "menus/main_menu_1.h"
#include "progression/PriceTable.h"
#include "progression/StoredKeys.h"

using namespace WidgetKit;

namespace shop {
namespace {

// A price row: the coin and the price label the buy button reads.
engine::Label& priceRow(engine::World& world, engine::SceneObject* parent, glm::vec2 centre,
                        int price) {
    engine::SceneObject* row = widget(world, "PriceRow", parent, centre, {190.0f, 56.0f});
    picture(*widget(world, "Coin", row, {-62.0f, 0.0f}, {48.0f, 48.0f}), ShopPictures::kCoin);
    engine::Label& shown = text(world, row, "Price", {26.0f, 0.0f}, {130.0f, 52.0f},
                                std::to_string(price), 36, kGoldText);
    bindNumberText(shown);
    return shown;
}

void arrow(engine::World& world, engine::SceneObject* parent, const char* name, glm::vec2 at,
           bool left, engine::SceneObject* target, engine::Name op) {
    engine::SceneObject* o = widget(world, name, parent, at, {84.0f, 84.0f});
    if (left) {
        // The same arrow turned round: the picture read right to left (a widget's mirrored
        // scale does not turn what it draws).
        auto* image = o->addComponent<engine::RawImage>();
        image->picture = world.system<engine::Resources>().picture(ShopPictures::kArrow);
        image->uvRect = {1.0f, 0.0f, -1.0f, 1.0f};
        image->raycastTarget = true;
    } else {
        picture(*o, ShopPictures::kArrow).raycastTarget = true;
    }
    o->addComponent<engine::Button>()->onClick.bind(target, op);
}

void fighterDisplay(engine::World& world, engine::SceneObject* panel, character_selection& sel,
                    const FighterData& f, int price, const SelectionStage& stage) {
    engine::SceneObject* d = anchored(world, "Fighter" + std::to_string(f.number), panel,
                                      {0.5f, 0.0f}, {-180.0f, 112.0f}, {520.0f, 190.0f});
    d->setActive(false);
    picture(*d, ShopPictures::kCard, ShopPictures::kBorder);
    text(world, d, "Name", {0.0f, 58.0f}, {480.0f, 56.0f}, f.name, 40, kWhite);
    std::string style = f.style;
    for (char& c : style)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    key(text(world, d, "Style", {0.0f, 14.0f}, {480.0f, 36.0f}, "", 26, kGoldText), style);

    engine::SceneObject* locked = widget(world, "Locked", d, {0.0f, -52.0f}, {480.0f, 80.0f});
    picture(*widget(world, "Lock", locked, {-190.0f, 0.0f}, {64.0f, 64.0f}), ShopPictures::kLock);
    engine::Label& priceLabel = priceRow(world, locked, {-50.0f, 0.0f}, price);
    engine::Button& buy = button(world, locked, kFighterBuyButton, {140.0f, 0.0f}, {200.0f, 76.0f},
                                 ShopPictures::kPlates, ShopPictures::kGreen, "", 36);
    word(caption(buy.object()), Word_is::Buy);
    buy.onClick.bind(&sel.object(), character_selection::Op::buy_character, &priceLabel.object());

    engine::SceneObject* owned = widget(world, "Owned", d, {0.0f, -52.0f}, {480.0f, 80.0f});
    engine::Button& next = button(world, owned, kFighterNextButton, {0.0f, 0.0f}, {300.0f, 80.0f},
                                  ShopPictures::kPlates, ShopPictures::kGold, "", 40);
    word(caption(next.object()), Word_is::next);
    next.onClick.bind(&sel.object(), character_selection::Op::next_pressed, &next.object());

    auto* badge = d->addComponent<characters_lock_unlock>();
    badge->this_character_no = f.number;
    badge->locked_obj.reset(locked);
    badge->unlocked_obj.reset(owned);
    auto* link = d->addComponent<StageLink>();
    link->fighter = f.number;
    link->env.reset(stage.root);
    sel.guns.emplace_back(d);
}

// One stat of a weapon: its name, a bar of five steps and the upgrade button with its price.
void statBar(engine::World& world, engine::SceneObject* parent, float y, int weapon,
             std::string_view stat, Word_is name, const PriceTable& prices,
             engine::SceneObject* notice) {
    engine::SceneObject* row =
        widget(world, "Stat_" + std::string(stat), parent, {0.0f, y}, {420.0f, 60.0f});
    row->setActive(false);
    word(text(world, row, "Name", {-150.0f, 12.0f}, {120.0f, 30.0f}, "", 22, kWhite), name);
    engine::SceneObject* track = widget(world, "Track", row, {-60.0f, -14.0f}, {300.0f, 24.0f});
    picture(*track, ShopPictures::kBarTrack, ShopPictures::kBorder);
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
    if (stat == WeaponStat::clipsize) {
        // The pips of the clip size, over the bar, woken again after each upgrade.
        auto* clip = row->addComponent<clip_size_controller>();
        clip->weapon_number = weapon;
        clip->initial_value = prices.upgrade_initial;
        clip->final_value = prices.upgrade_final;
        clip->upgrade_prices = bar->upgrade_prices;
        clip->upgrade_btn.reset(&up.object());
        clip->upgrade_price_text.reset(&priceText);
        for (int i = 0; i <= prices.upgrade_final; ++i) {
            engine::SceneObject* pip =
                widget(world, "Pip", track, {-135.0f + 54.0f * static_cast<float>(i), 0.0f},
                       {22.0f, 22.0f});
            picture(*pip, ShopPictures::kPip);
            clip->blips.emplace_back(pip);
        }
        up.onClick.add(row, [row] {
            row->setActive(false);
            row->setActive(true);
        });
    }
    row->setActive(true);
}

void weaponDisplay(engine::World& world, engine::SceneObject* card, Weapon_selection& sel, int n,
                   const PriceTable& prices, const SelectionStage& stage,
                   engine::SceneObject* notice) {
    engine::SceneObject* d =
        widget(world, "Weapon" + std::to_string(n), card, {0.0f, -70.0f}, {420.0f, 300.0f});
    d->setActive(false);
    key(text(world, d, "Name", {0.0f, 118.0f}, {260.0f, 50.0f}, "", 36, kGoldText),
        std::string(weaponNameKey(n)));
    statBar(world, d, 50.0f, n, WeaponStat::damage, Word_is::damage, prices, notice);
    if (weaponFires(n))
        statBar(world, d, -20.0f, n, WeaponStat::clipsize, Word_is::ClipSize, prices, notice);
    else
        statBar(world, d, -20.0f, n, WeaponStat::speed, Word_is::Stability, prices, notice);

    engine::SceneObject* locked = widget(world, "Locked", d, {0.0f, -100.0f}, {420.0f, 80.0f});
    picture(*widget(world, "Lock", locked, {-170.0f, 0.0f}, {56.0f, 56.0f}), ShopPictures::kLock);
    engine::Label& priceLabel =
        priceRow(world, locked, {-40.0f, 0.0f}, prices.weapons[static_cast<std::size_t>(n)]);
    engine::Button& buy = button(world, locked, "WeaponBuyButton", {130.0f, 0.0f}, {170.0f, 70.0f},
                                 ShopPictures::kPlates, ShopPictures::kGreen, "", 32);
    word(caption(buy.object()), Word_is::Buy);
    buy.onClick.bind(&sel.object(), Weapon_selection::Op::buy_weapon, &priceLabel.object());
    engine::SceneObject* owned = widget(world, "Owned", d, {0.0f, -100.0f}, {420.0f, 80.0f});
    engine::Button& equip = button(world, owned, "WeaponEquipButton", {0.0f, 0.0f}, {240.0f, 70.0f},
                                   ShopPictures::kPlates, ShopPictures::kGold, "", 34);
    word(caption(equip.object()), Word_is::Equip);
    equip.onClick.bind(&sel.object(), Weapon_selection::Op::next_pressed, &equip.object());

    auto* badge = d->addComponent<guns>();
    badge->this_weapon_no = n;
    badge->locked_obj.reset(locked);
    badge->unlocked_obj.reset(owned);
    d->addComponent<StageLink>()->weapon.reset(stage.weapons[n]);
    sel.guns.emplace_back(d);
}

void weaponCard(engine::World& world, engine::SceneObject* panel, const PriceTable& prices,
                const SelectionStage& stage, engine::SceneObject* notice) {
    // Named as the upgrade bars look for it.
    engine::SceneObject* card = anchored(world, inventory::kWeaponPanelName, panel, {1.0f, 0.5f},
                                         {-250.0f, -30.0f}, {460.0f, 560.0f});
    card->setActive(false);
    picture(*card, ShopPictures::kCard, ShopPictures::kBorder).raycastTarget = true;
    word(text(world, card, "Title", {0.0f, 244.0f}, {400.0f, 50.0f}, "", 34, kWhite),
         Word_is::weaponselection);
    auto* sel = card->addComponent<Weapon_selection>();
    sel->name_red_image = ShopPictures::kRed;
    sel->name_black_image = ShopPictures::kBlack;
    sel->not_enough_coinobj.reset(notice);
    sel->guns.resize(1);
    sel->name_btns.resize(1);
    for (int n = 1; n <= kWeaponCount; ++n) {
        const int row = (n - 1) / 3, column = (n - 1) % 3;
        engine::Button& b =
            button(world, card, "WeaponName_" + std::to_string(n),
                   {-140.0f + 140.0f * column, 184.0f - 56.0f * row}, {132.0f, 50.0f},
                   ShopPictures::kPlates, ShopPictures::kBlack, "", 22);
        key(caption(b.object()), std::string(weaponNameKey(n)));
        b.onClick.bind(card, Weapon_selection::Op::weapon_btn_click, n);
        sel->name_btns.emplace_back(&b.object());
    }
    arrow(world, card, "PreviousWeapon", {-180.0f, 48.0f}, true, card,
          Weapon_selection::Op::prev_weapon_btn_click);
    arrow(world, card, "NextWeapon", {180.0f, 48.0f}, false, card,
          Weapon_selection::Op::next_weapon_btn_click);
    for (int n = 1; n <= kWeaponCount; ++n)
        weaponDisplay(world, card, *sel, n, prices, stage, notice);
    card->setActive(true);
}

}  // namespace

void fillFighterSelection(const ShopPanelParts& parts) {
    engine::World& world = parts.world;
    ShopPictures::registerAll(world);
    const PriceTable prices = readPriceTable();
    const FighterRoster roster = readFighterRoster(kFightersDataFile, gameFighterNameChecks());
    checkFightersPriced(prices, roster);
    const SelectionStage stage = buildSelectionStage(world, roster);
    engine::SceneObject* panel = parts.panel;
    const bool wasOn = panel->activeSelf();
    panel->setActive(false);

    auto* view = panel->addComponent<StageView>();
    view->stage.reset(stage.root);
    for (engine::SceneObject* o : parts.putAway)
        view->putAway.emplace_back(o);

    // The touch area over the fighter: drag to turn the turntable.
    engine::SceneObject* turn =
        anchored(world, "TurnArea", panel, {0.5f, 0.5f}, {-180.0f, 40.0f}, {420.0f, 420.0f});
    auto* area = turn->addComponent<engine::Image>();
    area->color = {0, 0, 0, 0};
    turn->addComponent<RotatingCharacters>()->Character.reset(stage.turntable);

    engine::SceneObject* title =
        anchored(world, "Title", panel, {0.5f, 1.0f}, {-120.0f, -50.0f}, {560.0f, 64.0f});
    word(text(world, title, "Text", {0.0f, 0.0f}, {560.0f, 64.0f}, "", 46, kWhite),
         Word_is::characterselection);
    coinCounter(world, panel, {1.0f, 1.0f}, {-140.0f, -50.0f});

    auto* sel = panel->addComponent<character_selection>();
    sel->MainMenu_Panel.reset(parts.mainPanel);
    sel->level_sel_panel.reset(parts.levelSelection);
    sel->not_enough_coinobj.reset(parts.notEnoughCoins);
    sel->guns.resize(1);
    for (const FighterData& f : roster.fighters)
        fighterDisplay(world, panel, *sel, f, prices.fighters[static_cast<std::size_t>(f.number)],
                       stage);
    sel->total_characters = static_cast<int>(roster.fighters.size());

    arrow(world, panel, "PreviousFighter", {-500.0f, 40.0f}, true, panel,
          character_selection::Op::Prev_CharacterBtn_Clicked);
    arrow(world, panel, "NextFighter", {140.0f, 40.0f}, false, panel,
          character_selection::Op::Next_CharacterBtn_Clicked);
    // Card buttons to pick a fighter at once (the built-in player presses these too).
    for (const FighterData& f : roster.fighters) {
        engine::SceneObject* b =
            anchored(world, fighterCardButtonName(f.number), panel, {0.0f, 0.5f},
                     {70.0f, 130.0f - 110.0f * static_cast<float>(f.number - 1)}, {96.0f, 96.0f});
        picture(*b, ShopPictures::kBlue, ShopPictures::kBorder).raycastTarget = true;
        bindNumberText(text(world, b, "Text", {0.0f, 0.0f}, {80.0f, 80.0f},
                            std::to_string(f.number), 44, kWhite));
        b->addComponent<engine::Button>()->onClick.bind(
            panel, character_selection::Op::character_btn_click, f.number);
    }
    engine::SceneObject* corner =
        anchored(world, "BackCorner", panel, {0.0f, 1.0f}, {130.0f, -50.0f}, {200.0f, 76.0f});
    engine::Button& back = button(world, corner, "FighterBackButton", {0.0f, 0.0f}, {200.0f, 76.0f},
                                  ShopPictures::kPlates, ShopPictures::kBlue, "", 34);
    word(caption(back.object()), Word_is::back);
    if (parts.menu)
        back.onClick.bind(parts.menu, main_menu_1::Op::back_pressed_character);
    else
        back.onClick.bind(panel, character_selection::Op::back_pressed);

    weaponCard(world, panel, prices, stage, parts.notEnoughCoins);
    panel->setActive(wasOn);
}

}  // namespace shop
