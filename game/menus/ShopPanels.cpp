#include "game/menus/ShopPanels.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/menus/MenuPictures.h"
#include "game/menus/MenuWidgets.h"
#include "game/menus/UnlockedLevelList.h"
#include "localization/TextBinding.h"
#include "menus/main_menu_1.h"
#include "progression/show_values.h"

using namespace MenuWidgets;

namespace {

void showCount(engine::World& world, engine::SceneObject* parent, const char* name,
               glm::vec2 centre, show_values::value_type type, Word_is label) {
    engine::SceneObject* row = widget(world, name, parent, centre, {520.0f, 64.0f});
    word(text(world, row, "Name", {-90.0f, 0.0f}, {320.0f, 56.0f}, "", 34, kSoft), label);
    engine::Label& count =
        text(world, row, "Count", {190.0f, 0.0f}, {140.0f, 56.0f}, "0", 40, kGoldText);
    auto* value = count.object().addComponent<show_values>();
    value->type = type;
    value->text.reset(&count);
}

}  // namespace

void fillFighterSelection(const MenuPanelParts& parts) {
    engine::World& world = parts.world;
    engine::SceneObject* box = card(world, parts.panel, "Card", {720.0f, 460.0f}, "");
    key(*box->findChild("Ribbon/Title")->getComponent<engine::Label>(), "FIGHTERS");
    engine::SceneObject* plate = widget(world, "Fighter", box, {0.0f, 40.0f}, {200.0f, 200.0f});
    picture(*plate, MenuPictures::kShield);
    engine::Button& back = button(world, box, "BackButton", {-170.0f, -160.0f}, {260.0f, 86.0f},
                                  MenuPictures::kBlue, "back", 36);
    word(caption(back.object()), Word_is::back);
    back.onClick.bind(parts.menu, main_menu_1::Op::back_pressed_character);
    engine::Button& next = button(world, box, kFighterNextButton, {170.0f, -160.0f},
                                  {260.0f, 86.0f}, MenuPictures::kGold, "next", 40);
    word(caption(next.object()), Word_is::next);
    engine::SceneObject* fighters = parts.panel;
    engine::SceneObject* levels = parts.levelSelection;
    next.onClick.add(fighters, [fighters, levels] {
        fighters->setActive(false);
        if (levels) levels->setActive(true);
    });
}

void fillLevelSelection(const MenuPanelParts& parts) {
    engine::World& world = parts.world;
    constexpr int kLevels = 21;
    constexpr int kColumns = 7;
    engine::SceneObject* box = card(world, parts.panel, "Card", {1080.0f, 560.0f}, "");
    word(*box->findChild("Ribbon/Title")->getComponent<engine::Label>(), Word_is::LevelSelection);
    auto* list = box->addComponent<UnlockedLevelList>();
    list->buttons.resize(kLevels + 1);
    for (int level = 1; level <= kLevels; ++level) {
        const int row = (level - 1) / kColumns, column = (level - 1) % kColumns;
        const glm::vec2 at{-438.0f + 146.0f * static_cast<float>(column),
                           150.0f - 128.0f * static_cast<float>(row)};
        engine::Button& b = button(world, box, levelButtonName(level), at, {124.0f, 108.0f},
                                   MenuPictures::kGold, std::to_string(level), 48);
        b.onClick.bind(parts.menu, main_menu_1::Op::level_btn_pressed, level);
        engine::SceneObject* lock =
            widget(world, "Lock", &b.object(), {0.0f, 2.0f}, {60.0f, 60.0f});
        picture(*lock, MenuPictures::kLock);
        list->buttons[static_cast<std::size_t>(level)].reset(&b.object());
    }
    engine::Button& back = button(world, box, kLevelBackButton, {0.0f, -232.0f}, {260.0f, 80.0f},
                                  MenuPictures::kBlue, "back", 34);
    word(caption(back.object()), Word_is::back);
    back.onClick.bind(parts.menu, main_menu_1::Op::back_of_level_selection_pressed);
}

void fillStore(const MenuPanelParts& parts) {
    engine::World& world = parts.world;
    engine::SceneObject* box = card(world, parts.panel, "Card", {720.0f, 460.0f}, "");
    word(*box->findChild("Ribbon/Title")->getComponent<engine::Label>(), Word_is::Store);
    showCount(world, box, "Coins", {0.0f, 110.0f}, show_values::value_type::coins, Word_is::Coins);
    showCount(world, box, "Medic", {0.0f, 40.0f}, show_values::value_type::medic, Word_is::Medic);
    showCount(world, box, "Power", {0.0f, -30.0f}, show_values::value_type::power, Word_is::Power);
    engine::Button& back = button(world, box, "BackButton", {0.0f, -160.0f}, {260.0f, 86.0f},
                                  MenuPictures::kBlue, "back", 36);
    word(caption(back.object()), Word_is::back);
    engine::SceneObject* store = parts.panel;
    back.onClick.add(store, [store] { store->setActive(false); });
}

void fillNotEnoughCoins(const MenuPanelParts& parts) {
    engine::World& world = parts.world;
    engine::SceneObject* box = card(world, parts.panel, "Card", {640.0f, 360.0f}, "");
    word(*box->findChild("Ribbon/Title")->getComponent<engine::Label>(), Word_is::NotEnoughCoins);
    engine::SceneObject* coin = widget(world, "Coin", box, {0.0f, 40.0f}, {120.0f, 120.0f});
    picture(*coin, MenuPictures::kCoin);
    engine::Button& ok = button(world, box, "OkButton", {0.0f, -110.0f}, {240.0f, 86.0f},
                                MenuPictures::kGold, "Ok", 40);
    word(caption(ok.object()), Word_is::Ok);
    engine::SceneObject* notice = parts.panel;
    ok.onClick.add(notice, [notice] { notice->setActive(false); });
}
