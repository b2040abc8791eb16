/*
 * Fills the fighter selection panel and wires it to the 3D stage, the prices and the roster. Each
 * fighter gets a display with a buy row and an owned row, and a numbered card button that picks it
 * directly. Presses go to the one character_selection on the panel, which holds the displays in a
 * list indexed by fighter number. The data is read and checked before the panel is touched, and
 * the stage is built before the displays because they keep a reference to it. The weapon card
 * comes last and shares the same prices and stage.
 */
#include <cctype>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/fighters/FighterDataReader.h"
#include "game/shop/CardParts.h"
#include "game/shop/CoinCounter.h"
#include "game/shop/SelectionStage.h"
#include "game/shop/ShopPanels.h"
#include "game/shop/ShopPictures.h"
#include "game/shop/ShopPrices.h"
#include "game/shop/StageParts.h"
#include "game/shop/WeaponCard.h"
#include "localization/TextBinding.h"
#include "menus/RotatingCharacters.h"
#include "menus/WidgetKit.h"
#include "menus/character_selection.h"
#include "menus/characters_lock_unlock.h"
#include "menus/main_menu_1.h"
#include "progression/PriceTable.h"

using namespace WidgetKit;

namespace shop {
namespace {

void fighterDisplay(engine::World& world, engine::SceneObject* panel, character_selection& sel,
                    const FighterData& f, int price, const SelectionStage& stage) {
    engine::SceneObject* d = anchored(world, "Fighter" + std::to_string(f.number), panel,
                                      {0.5f, 0.0f}, {-180.0f, 112.0f}, {520.0f, 190.0f});
    // The displays share one position, so they start switched off instead of lying on top of each
    // other.
    d->setActive(false);
    picture(*d, ShopPictures::kCard, ShopPictures::kBorder);
    text(world, d, "Name", {0.0f, 58.0f}, {480.0f, 56.0f}, f.name, 40, kWhite);
    std::string style = f.style;
    // The upper-case style serves as the text key, so the label can follow the language. The cast
    // to unsigned char is needed because toupper is undefined for negative char values.
    for (char& c : style)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    key(text(world, d, "Style", {0.0f, 14.0f}, {480.0f, 36.0f}, "", 26, kGoldText), style);

    engine::SceneObject* locked = widget(world, "Locked", d, {0.0f, -52.0f}, {480.0f, 80.0f});
    picture(*widget(world, "Lock", locked, {-190.0f, 0.0f}, {64.0f, 64.0f}), ShopPictures::kLock);
    engine::Label& priceLabel = priceRow(world, locked, {-50.0f, 0.0f}, price);
    engine::Button& buy = button(world, locked, kFighterBuyButton, {140.0f, 0.0f}, {200.0f, 76.0f},
                                 ShopPictures::kPlates, ShopPictures::kGreen, "", 36);
    word(caption(buy.object()), Word_is::Buy);
    // The price label's object travels with the press, so the purchase works from the price shown
    // on this display.
    buy.onClick.bind(&sel.object(), character_selection::Op::buy_character, &priceLabel.object());

    engine::SceneObject* owned = widget(world, "Owned", d, {0.0f, -52.0f}, {480.0f, 80.0f});
    engine::Button& next = button(world, owned, kFighterNextButton, {0.0f, 0.0f}, {300.0f, 80.0f},
                                  ShopPictures::kPlates, ShopPictures::kGold, "", 40);
    word(caption(next.object()), Word_is::next);
    next.onClick.bind(&sel.object(), character_selection::Op::next_pressed, &next.object());

    // The locked and owned rows occupy the same place, and this component gets both together with
    // the fighter's number so that one of them can be shown.
    auto* badge = d->addComponent<characters_lock_unlock>();
    badge->this_character_no = f.number;
    badge->locked_obj.reset(locked);
    badge->unlocked_obj.reset(owned);
    auto* link = d->addComponent<StageLink>();
    link->fighter = f.number;
    link->env.reset(stage.root);
    // Appending puts this display at the next index, so the order of the calls decides which
    // number reaches it.
    sel.guns.emplace_back(d);
}

}  // namespace

void fillFighterSelection(const ShopPanelParts& parts) {
    engine::World& world = parts.world;
    ShopPictures::registerAll(world);
    const PriceTable prices = readPriceTable();
    const FighterRoster roster = readFighterRoster(kFightersDataFile, gameFighterNameChecks());
    // This check must come before the displays are built, because they index the price list by
    // fighter number.
    checkFightersPriced(prices, roster);
    const SelectionStage stage = buildSelectionStage(world, roster);
    engine::SceneObject* panel = parts.panel;
    // The panel stays off while its parts are added and linked, and gets its earlier state back at
    // the end, so filling an open panel leaves it open.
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
    // Zero alpha hides the image while it still gives the drag area a surface to be touched.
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
    // Slot 0 is left empty so that fighter 1 lands at index 1. This holds as long as the roster
    // lists its fighters in number order starting from 1.
    sel->guns.resize(1);
    for (const FighterData& f : roster.fighters)
        fighterDisplay(world, panel, *sel, f, prices.fighters[static_cast<std::size_t>(f.number)],
                       stage);
    // The total is the number of fighters, not the list's size, which is one greater because of
    // the empty slot.
    sel->total_characters = static_cast<int>(roster.fighters.size());

    arrow(world, panel, "PreviousFighter", {-500.0f, 40.0f}, true, panel,
          character_selection::Op::Prev_CharacterBtn_Clicked);
    arrow(world, panel, "NextFighter", {140.0f, 40.0f}, false, panel,
          character_selection::Op::Next_CharacterBtn_Clicked);
    // Card buttons to pick a fighter at once (the built-in player presses these too).
    for (const FighterData& f : roster.fighters) {
        // The cards run down the left edge 110 apart: fighter 1 at y 130, fighter 2 at 20 and
        // fighter 3 at -90.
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
    // Without a menu object the selection itself handles the way back, so the panel also works in
    // a scene that has no main menu.
    if (parts.menu)
        back.onClick.bind(parts.menu, main_menu_1::Op::back_pressed_character);
    else
        back.onClick.bind(panel, character_selection::Op::back_pressed);

    buildWeaponCard(world, panel, prices, stage, parts.notEnoughCoins);
    panel->setActive(wasOn);
}

}  // namespace shop
