/*
 * Builds the main menu from code: camera, music, header, main panel, the larger panels, the
 * prompts and the loading canvas. buildMainMenuScene creates the controller switched off, makes
 * the empty panels, builds the widgets that point at them, fills the panels, and then hands them
 * to the controller and switches it on. Most buttons send an operation to that controller, while
 * the store and training buttons act on their targets directly. The links are read first and
 * copied to the parts that open them.
 */
#include "game/menus/MainMenuScene.h"

#include <array>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilders.h"
#include "game/menus/LinksDataReader.h"
#include "game/menus/MenuPanels.h"
#include "game/menus/MenuPictures.h"
#include "game/menus/MenuPieces.h"
#include "game/menus/MenuStage.h"
#include "game/menus/ShopPanels.h"
#include "menus/Share.h"
#include "menus/WidgetKit.h"
#include "menus/header_panel.h"
#include "menus/loading_text.h"
#include "menus/main_menu_1.h"
#include "menus/rate_us_check.h"
#include "progression/SceneFlow.h"
#include "progression/show_values.h"

using namespace WidgetKit;
using namespace MenuPieces;

// Gives the object name of a language's button from its number, so 3 becomes "Language_3"; code
// that looks such a button up should go through here to keep the names in step.
std::string languageButtonName(int language) {
    return "Language_" + std::to_string(language);
}

namespace {

// The loading canvas sorts after the panels (40 against 10), so it covers whichever of them is
// open when the menu is left.
constexpr int kPanelsOrder = 10;
constexpr int kLoadingOrder = 40;

// The header across the top: the rank shield with its number and bar on the left, the coins
// on the right.
engine::SceneObject* buildHeader(engine::World& world, engine::SceneObject* canvas,
                                 engine::SceneObject* menu) {
    // Anchor and pivot are both the upper left corner, so the offset runs 24 units right and 16
    // down from there and the header stays in place when the canvas changes shape.
    engine::SceneObject* rank = engine::createWidget(world, "Header", canvas);
    engine::layOut(*rank, {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {24.0f, -16.0f},
                   {380.0f, 96.0f});
    engine::SceneObject* shield = widget(world, "Shield", rank, {-142.0f, 0.0f}, {92.0f, 92.0f});
    picture(*shield, MenuPictures::kShield);
    engine::Label& number =
        text(world, shield, "Rank", {0.0f, -16.0f}, {70.0f, 36.0f}, "1", 30, kWhite);
    // The text is left empty here because key supplies it from the "RANK" entry.
    key(text(world, rank, "RankWord", {40.0f, 22.0f}, {260.0f, 34.0f}, "", 26, kGoldText), "RANK");
    engine::SceneObject* track = widget(world, "Track", rank, {40.0f, -14.0f}, {260.0f, 28.0f});
    picture(*track, MenuPictures::kBarTrack, MenuPictures::kBarBorder);
    // The track is 260 by 28 and the fill 252 by 20, which leaves a border of 4 units on each
    // side.
    engine::SceneObject* fillObject = widget(world, "Fill", track, {0.0f, 0.0f}, {252.0f, 20.0f});
    engine::Image& bar = picture(*fillObject, MenuPictures::kBarFill);
    // A horizontally filled image is cut off along its width instead of being squeezed, so
    // header_panel can show progress without resizing the widget.
    bar.type = engine::ImageType::Filled;
    bar.fillMethod = engine::FillMethod::Horizontal;
    auto* header = rank->addComponent<header_panel>();
    header->player_rank.reset(&number);
    header->rank_bar.reset(&bar);

    engine::SceneObject* coins = engine::createWidget(world, "Coins", canvas);
    // The offset leaves room for the settings corner: that one starts 20 units from the right edge
    // and is 92 wide, so it ends at 112, and the coins begin at 132 with a gap of 20.
    engine::layOut(*coins, {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {-132.0f, -24.0f},
                   {250.0f, 76.0f});
    picture(*coins, MenuPictures::kBarTrack, MenuPictures::kBarBorder);
    engine::SceneObject* coin = widget(world, "Coin", coins, {-104.0f, 0.0f}, {76.0f, 76.0f});
    picture(*coin, MenuPictures::kCoin);
    engine::Label& count =
        text(world, coins, "Count", {30.0f, 0.0f}, {180.0f, 56.0f}, "0", 40, kGoldText);
    auto* value = count.object().addComponent<show_values>();
    value->type = show_values::value_type::coins;
    value->text.reset(&count);

    engine::SceneObject* corner = engine::createWidget(world, "SettingsCorner", canvas);
    engine::layOut(*corner, {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {-20.0f, -16.0f},
                   {92.0f, 92.0f});
    engine::Button& gear = roundButton(world, corner, kSettingsButton, {0.0f, 0.0f}, "⚙", "");
    // roundButton makes a caption even for an empty text; the gear needs none, so it is hidden.
    gear.object().findChild("Caption")->setActive(false);
    gear.onClick.bind(menu, main_menu_1::Op::setting_btn_pressed);
    return rank;
}

engine::SceneObject* buildMainPanel(engine::World& world, engine::SceneObject* canvas,
                                    engine::SceneObject* menu, const MenuLinks& links,
                                    engine::SceneObject* store, engine::SceneObject* loading) {
    engine::SceneObject* panel = fill(world, kMainPanelName, canvas);
    buildTitle(world, panel, 178.0f, 0.92f);

    engine::Button& play = button(world, panel, kMenuPlayButton, {0.0f, 14.0f}, {440.0f, 128.0f},
                                  MenuPictures::kPlates, MenuPictures::kGold, "", 70);
    word(caption(play.object()), Word_is::Play);
    play.onClick.bind(menu, main_menu_1::Op::play_btn_presssed);

    engine::Button& fighters =
        button(world, panel, "FightersButton", {-300.0f, -122.0f}, {270.0f, 88.0f},
               MenuPictures::kPlates, MenuPictures::kBlue, "", 34);
    key(caption(fighters.object()), "FIGHTERS");
    fighters.onClick.bind(menu, main_menu_1::Op::open_character_selection);
    engine::Button& shop = button(world, panel, "StoreButton", {0.0f, -122.0f}, {270.0f, 88.0f},
                                  MenuPictures::kPlates, MenuPictures::kGreen, "", 34);
    word(caption(shop.object()), Word_is::Store);
    // The store opens without going through the controller, so the panel must already exist when
    // this button is built; it is passed as the handler's target and captured as a plain pointer.
    shop.onClick.add(store, [store] { store->setActive(true); });
    engine::Button& training =
        button(world, panel, kTrainingButton, {300.0f, -122.0f}, {270.0f, 88.0f},
               MenuPictures::kPlates, MenuPictures::kRed, "", 34);
    key(caption(training.object()), "TRAINING");
    training.onClick.add(loading, [loading] {
        // The canvas is switched on before the message goes out, so that its loader is active when
        // start_loading arrives with the scene's name.
        loading->setActive(true);
        loading->sendMessage(SceneFlow::Op::start_loading, std::string(kMenuTrainingScene));
    });

    // The round buttons along the bottom.
    engine::SceneObject* row = engine::createWidget(world, "RoundButtons", panel);
    engine::layOut(*row, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 40.0f}, {900.0f, 130.0f});
    // Five buttons stand at -352, -176, 0, 176 and 352. The row is 900 wide, so the outer centres
    // keep 98 units to its ends.
    const float gap = 176.0f;  // room between the captions in every language
    engine::Button& language =
        roundButton(world, row, "LanguageButton", {-2 * gap, 16.0f}, "A文", "");
    // The result of the lookup is used directly, here and for the other round buttons, so
    // roundButton has to keep giving each a child named "Caption" with a Label.
    word(*language.object().findChild("Caption")->getComponent<engine::Label>(),
         Word_is::languages);
    language.onClick.bind(menu, main_menu_1::Op::language_change);

    engine::Button& rate = roundButton(world, row, kRateUsButton, {-gap, 16.0f}, "★", "");
    rate.object().setActive(false);  // it reads its fields as it is enabled
    auto* check = rate.object().addComponent<rate_us_check>();
    check->icon.reset(rate.object().getComponent<engine::Image>());
    check->label.reset(rate.object().findChild("Caption")->getComponent<engine::Label>());
    // Both pictures are the same round plate, so the button keeps its shape whichever of the two
    // is shown.
    check->rate_us = MenuPictures::kRound;
    check->more_Games = MenuPictures::kRound;
    check->links = links;
    rate.object().setActive(true);

    engine::Button& share = roundButton(world, row, "ShareButton", {0.0f, 16.0f}, "➦", "");
    word(*share.object().findChild("Caption")->getComponent<engine::Label>(), Word_is::Share);
    share.onClick.bind(menu, main_menu_1::Op::simple_share);
    auto* sharer = share.object().addComponent<Share>();
    sharer->rating_link = links.rating;

    engine::Button& privacy = roundButton(world, row, "PrivacyButton", {gap, 16.0f}, "i", "");
    word(*privacy.object().findChild("Caption")->getComponent<engine::Label>(), Word_is::Privacy);
    privacy.onClick.bind(menu, main_menu_1::Op::privacy_link);

    engine::Button& exit = roundButton(world, row, kExitButton, {2 * gap, 16.0f}, "✕", "");
    word(*exit.object().findChild("Caption")->getComponent<engine::Label>(), Word_is::exit);
    exit.onClick.bind(menu, main_menu_1::Op::exit);
    return panel;
}

// The loading panel the menu leaves through: the bar, the percentage and the dots.
engine::SceneObject* buildLoadingPanel(engine::World& world) {
    engine::SceneObject* canvas = buildMenuCanvas(world, "LoadingCanvas");
    canvas->getComponent<engine::Canvas>()->sortOrder = kLoadingOrder;
    engine::SceneObject* panel = fill(world, kMenuLoadingName, canvas);
    buildTitle(world, panel, 120.0f, 0.8f);
    engine::SceneObject* strip = engine::createWidget(world, "Strip", panel);
    engine::layOut(*strip, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 70.0f},
                   {760.0f, 130.0f});
    engine::SceneObject* words = widget(world, "Words", strip, {0.0f, 38.0f}, {600.0f, 44.0f});
    word(text(world, words, "Loading", {-20.0f, 0.0f}, {300.0f, 44.0f}, "", 34, kWhite),
         Word_is::loading);
    engine::Label& dots =
        text(world, words, "Dots", {128.0f, 0.0f}, {80.0f, 44.0f}, " .", 34, kWhite);
    // Left alignment keeps the first dot in place while the number of dots changes; centred text
    // would shift with each one.
    dots.alignment = engine::TextAlignment::MiddleLeft;
    engine::Image& bar = loadingBar(world, strip, -10.0f);
    engine::Label& percent =
        text(world, strip, "Percent", {0.0f, -50.0f}, {200.0f, 34.0f}, "0%", 26, kGoldText);
    // The loader sits on the canvas, the object that is turned on and told what to load.
    auto* loader = canvas->addComponent<loading_text>();
    // The loader gets its widgets while the canvas is still on, and the canvas is switched off
    // last; it stays hidden until something leaves the menu through it.
    loader->loading_string.reset(&dots);
    loader->percentage_loaded.reset(&percent);
    loader->loading_bar.reset(&bar);
    canvas->setActive(false);
    return canvas;
}

}  // namespace

// The order matters in three places: the controller stays off until its panels are set, the store
// panel and loading canvas exist before the main panel whose buttons capture them, and all four
// large panels exist before any is filled. A refused links file throws at the first line, before
// any object is made.
void buildMainMenuScene(engine::World& world) {
    const MenuLinks links = loadMenuLinks();
    buildMenuCamera(world);
    buildMenuMusic(world);

    engine::SceneObject* menuObject = world.createObject(kMenuControllerName);
    // Off while its panel fields are still empty, so it does not start up without them; the last
    // line of this function switches it on.
    menuObject->setActive(false);
    auto* menu = menuObject->addComponent<main_menu_1>();
    menu->links = links;

    engine::SceneObject* canvas = buildMenuCanvas(world, "MainMenuCanvas");
    engine::SceneObject* loadingCanvas = buildLoadingPanel(world);

    engine::SceneObject* prompts = engine::createCanvas(world, "MenuPanels", kPanelsOrder);
    auto panel = [&](const char* name) {
        // Each panel starts hidden and empty. They share one canvas, and their contents follow
        // further down, once everything they may refer to has been created.
        engine::SceneObject* p = fill(world, name, prompts);
        p->setActive(false);
        return p;
    };
    engine::SceneObject* fighters = panel(kFighterPanelName);
    engine::SceneObject* levels = panel(kLevelPanelName);
    engine::SceneObject* store = panel(kStorePanelName);
    engine::SceneObject* nec = panel(kNecPanelName);

    buildHeader(world, canvas, menuObject);
    engine::SceneObject* mainPanel =
        buildMainPanel(world, canvas, menuObject, links, store, loadingCanvas);

    // The panel field starts as null and is set anew for each fill below; the other fields stay
    // the same, so each fill function can wire buttons to the controller and to the other panels.
    MenuPanelParts parts{world, nullptr, menuObject, mainPanel, fighters, levels, store, nec};
    // The array's element type is deduced from these pairs, so a further fill function must have
    // the same signature as the rest.
    for (auto [target, fillPanel] : std::array{
             std::pair{fighters, &fillFighterSelection}, std::pair{levels, &fillLevelSelection},
             std::pair{store, &fillStore}, std::pair{nec, &fillNotEnoughCoins}}) {
        parts.panel = target;
        fillPanel(parts);
    }
    const MenuPrompts built = buildMenuPrompts(world, prompts, menuObject);

    // These references must all be set before the controller is switched on below; a new panel
    // field of main_menu_1 belongs in this block too.
    menu->main_menu_panel.reset(mainPanel);
    menu->languages_panel.reset(built.languages);
    menu->setting_menu_panel.reset(built.settings);
    menu->character_selection.reset(fighters);
    menu->level_selection_panel.reset(levels);
    menu->nec_panel.reset(nec);
    menu->rate_us_panel.reset(built.rateUs);
    menu->want_to_rate.reset(built.wantToRate);
    menu->share_panel.reset(built.share);
    menu->loading_panel.reset(loadingCanvas);
    menuObject->setActive(true);
}
