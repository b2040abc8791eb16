/*
 * Builds the menu's five prompts as object trees and ties their buttons to operations of
 * main_menu_1 on `menu`. Each builder starts from prompt(), which gives a switched-off panel and
 * an untitled card, hangs its words and buttons on the card, and ends by handing the card to
 * popIn(), directly or through answers(). Most words are bound with word(), so they come from the
 * language files rather than from literals here. Nothing is kept between calls: buildMenuPrompts()
 * collects the panel pointers and returns them, and what happens after a press is decided in
 * main_menu_1.
 */
#include "game/menus/MenuPanels.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/menus/MainMenuScene.h"
#include "game/menus/MenuPictures.h"
#include "game/menus/MenuPieces.h"
#include "localization/ArabicText.h"
#include "localization/LanguageNumber.h"
#include "menus/VolumeSlider.h"
#include "menus/WidgetKit.h"
#include "menus/main_menu_1.h"
#include "menus/popup_scaling.h"
#include "menus/sprite_switch.h"

using namespace WidgetKit;
using namespace MenuPieces;

namespace {

// The card must come from MenuPieces::card, which makes the "Ribbon/Title" path. Neither lookup is
// checked, so renaming one of those children means changing this path too.
engine::Label& titleOf(engine::SceneObject* card) {
    return *card->findChild("Ribbon/Title")->getComponent<engine::Label>();
}

// The card pops in each time its panel opens; its buttons come once it has landed.
void popIn(engine::SceneObject* card, std::vector<engine::SceneObject*> buttons) {
    // The speed is set and the waiting buttons are listed here, while the panel above the card is
    // still off, so both are in place before its first opening.
    auto* pop = card->addComponent<popup_scaling>();
    pop->speed = 3.5f;
    for (engine::SceneObject* b : buttons)
        pop->next_obj.emplace_back(b);
}

// A prompt's panel, off, over a dimmed screen, and its card of `size`; the title is the caller's.
struct Prompt {
    // The full-screen shade, which is what gets switched on and off.
    engine::SceneObject* panel;
    // The child of the panel on which the prompt's own content is placed.
    engine::SceneObject* card;
};
// The panel is switched off before the card is made, so the whole prompt is put together under an
// inactive parent and does not show while it is being built. The card gets an empty title because
// most callers bind theirs to a language word afterwards.
Prompt prompt(engine::World& world, engine::SceneObject* canvas, const char* name, glm::vec2 size) {
    engine::SceneObject* panel = shade(world, name, canvas);
    panel->setActive(false);
    return {panel, card(world, panel, "Card", size, "")};
}

// Lays the languages out as a grid of three columns. The button captions are fixed text and are
// not bound to the language files, so they stay the same whichever language is chosen; only the
// title is translated.
engine::SceneObject* buildLanguages(engine::World& world, engine::SceneObject* canvas,
                                    engine::SceneObject* menu) {
    // Each language in its own words, so a player finds theirs without reading English.
    static const std::array<const char*, 10> names = {
        "",        "English", "中文",       "Türkçe",           "Русский",
        "العربية", "Español", "Tiếng Việt", "Bahasa Indonesia", "日本語"};
    const auto [panel, box] = prompt(world, canvas, kLanguagePanelName, {980.0f, 560.0f});
    word(titleOf(box), Word_is::languages);
    std::vector<engine::SceneObject*> buttons;
    // Languages count from 1, which is why names has an empty entry at 0. The table ends at index
    // 9, so raising LanguageNumber::Highest past that needs a new name first.
    for (int language = 1; language <= LanguageNumber::Highest; ++language) {
        // Counting from 0 makes the division give the row and the remainder the column. Language 5
        // becomes 4, so row 1 and column 1, and its button is centred at x = -300 + 300 = 0 and y
        // = 120 - 130 = -10.
        const int row = (language - 1) / 3, column = (language - 1) % 3;
        // Arabic letters join up and run from right to left, so that name goes through
        // arabicForDisplay first; the others are shown as written.
        const std::string shown = language == LanguageNumber::Arabic
                                      ? arabicForDisplay(names[static_cast<std::size_t>(language)])
                                      : names[static_cast<std::size_t>(language)];
        engine::Button& b =
            button(world, box, languageButtonName(language),
                   {-300.0f + 300.0f * static_cast<float>(column),
                    120.0f - 130.0f * static_cast<float>(row)},
                   {280.0f, 104.0f}, MenuPictures::kPlates, MenuPictures::kBlue, shown, 38);
        // The language number travels as the operation's argument, so one operation serves the
        // whole grid.
        b.onClick.bind(menu, main_menu_1::Op::language_selection_panel, language);
        buttons.push_back(&b.object());
    }
    popIn(box, buttons);
    return panel;
}

// An on/off switch: the pressed button tells main_menu_1, which flips the stored switch and
// asks the button's sprite_switch to show the new state.
engine::SceneObject* audioSwitch(engine::World& world, engine::SceneObject* parent,
                                 const char* name, glm::vec2 at, bool music,
                                 engine::SceneObject* menu) {
    // The switch is one pressable object with two pictures of the same size lying on top of each
    // other, one for each state.
    engine::SceneObject* o = widget(world, name, parent, at, {150.0f, 76.0f});
    auto* catcher = o->addComponent<engine::Image>();
    // With zero alpha this image adds nothing to the look, which comes wholly from the On and Off
    // children.
    catcher->color = {0.0f, 0.0f, 0.0f, 0.0f};
    auto* press = o->addComponent<engine::Button>();
    // The switch passes itself as the argument, so the handler knows which object's sprite_switch
    // to refresh.
    press->onClick.bind(menu,
                        music ? main_menu_1::Op::music_clicked : main_menu_1::Op::sound_clicked, o);
    // Makes one state's plate with its word, centred on the switch. Neither state is turned off
    // here; choosing between them is left to sprite_switch.
    auto state = [&](const char* child, const char* plate, Word_is w) {
        engine::SceneObject* s = widget(world, child, o, {0.0f, 0.0f}, {150.0f, 76.0f});
        picture(*s, plate, MenuPictures::kPlateBorder);
        word(text(world, s, "Text", {0.0f, 2.0f}, {120.0f, 56.0f}, "", 34, kWhite), w);
        return s;
    };
    auto* swap = o->addComponent<sprite_switch>();
    // This must agree with the operation bound above, or the switch would show one setting while
    // its press changes the other.
    swap->isMusic = music;
    swap->ON.reset(state("On", MenuPictures::kGreen, Word_is::ON));
    swap->OFF.reset(state("Off", MenuPictures::kGrey, Word_is::OFF));
    return o;
}

// VolumeKind picks which volume the slider drives. It has to offer a sen_slider reference and
// answer VolumeSlider::Op::on_slider_change, since both are used below.
template <class VolumeKind>
engine::SceneObject* volumeSlider(engine::World& world, engine::SceneObject* parent,
                                  const char* name, glm::vec2 at) {
    engine::SceneObject* o = widget(world, name, parent, at, {360.0f, 30.0f});
    engine::Image& track = picture(*o, MenuPictures::kBarTrack, MenuPictures::kBarBorder);
    // The track takes touches over its full 360 by 30 area.
    track.raycastTarget = true;
    engine::SceneObject* fillArea = fill(world, "FillArea", o);
    engine::SceneObject* fillObject = fill(world, "Fill", fillArea);
    picture(*fillObject, MenuPictures::kBarFill, MenuPictures::kBarBorder);
    engine::SceneObject* handleArea = fill(world, "HandleArea", o);
    engine::SceneObject* handle = fill(world, "Handle", handleArea);
    handle->getComponent<engine::RectTransform>()->sizeDelta = {46.0f, 22.0f};
    picture(*handle, MenuPictures::kCoin);
    auto* slider = o->addComponent<engine::Slider>();
    // The slider has to be told which rectangles are its fill and its handle; they sit two levels
    // down, each inside an area of its own.
    slider->fillRect.reset(fillObject->getComponent<engine::RectTransform>());
    slider->handleRect.reset(handle->getComponent<engine::RectTransform>());
    auto* volume = o->addComponent<VolumeKind>();
    volume->sen_slider.reset(slider);
    // The slider and the volume component share the object `o`, so a change of value is sent back
    // to that same object.
    slider->onValueChanged.bind(o, VolumeSlider::Op::on_slider_change);
    return o;
}

// Both audio rows come from one small table, so they keep the same layout and differ in height,
// names and the setting they drive.
engine::SceneObject* buildSettings(engine::World& world, engine::SceneObject* canvas,
                                   engine::SceneObject* menu) {
    const auto [panel, box] = prompt(world, canvas, kSettingsPanelName, {860.0f, 500.0f});
    word(titleOf(box), Word_is::Settings);
    struct Row {
        // Also the start of the label object's name, as in "MusicLabel".
        const char* name;
        Word_is label;
        float y;
        // Chooses the object names, the operation and the kind of volume slider for the row.
        bool music;
    };
    // Within a row the label spans x from -390 to -190, the switch from -185 to -35 and the slider
    // from 10 to 370, all inside the card's 430 to either side. Widening one of them means moving
    // its neighbours.
    for (const Row& row : {Row{"Music", Word_is::Music, 100.0f, true},
                           Row{"Sound", Word_is::Sound, -20.0f, false}}) {
        word(text(world, box, std::string(row.name) + "Label", {-290.0f, row.y}, {200.0f, 56.0f},
                  "", 36, kGoldText),
             row.label);
        audioSwitch(world, box, row.music ? kMusicToggleName : kSoundToggleName, {-110.0f, row.y},
                    row.music, menu);
        // A template argument has to be known at compile time, so the row's flag selects between
        // two written-out calls.
        if (row.music) {
            volumeSlider<music_senstivity_value>(world, box, kMusicSliderName, {190.0f, row.y});
        } else {
            volumeSlider<sound_senstivity_value>(world, box, kSoundSliderName, {190.0f, row.y});
        }
    }
    engine::Button& back = button(world, box, "BackButton", {0.0f, -160.0f}, {280.0f, 90.0f},
                                  MenuPictures::kPlates, MenuPictures::kGold, "", 38);
    word(caption(back.object()), Word_is::back);
    back.onClick.bind(menu, main_menu_1::Op::back_of_settings_panel);
    // The list is empty, so the back button is not made to wait for the card as the buttons of the
    // other prompts are.
    popIn(box, {});
    return panel;
}

// One of a prompt's two answers: its button, plate and word, and what it tells main_menu_1.
struct Answer {
    const char* name;
    const char* plate;
    Word_is word;
    engine::Name operation;
    // Stays empty for operations that need no argument; in this file the yes and no answers are
    // the ones that fill it.
    engine::Arg argument = {};
};

// The card's two answers side by side along its foot, the going-ahead one on the right; they
// come once the card has popped in.
void answers(engine::World& world, engine::SceneObject* box, engine::SceneObject* menu, float y,
             float apart, glm::vec2 size, int fontSize, const Answer& right, const Answer& left) {
    std::vector<engine::SceneObject*> buttons;
    // The pair holds pointers, so the answers are not copied. `right` is built first and is
    // therefore first in the list given to popIn. `apart` is the distance from the card's middle
    // to each button's centre: with 160 and a width of 260 the buttons span 30 to 290 on either
    // side, leaving a gap of 60.
    for (const auto& [answer, x] : {std::pair{&right, apart}, std::pair{&left, -apart}}) {
        engine::Button& b = button(world, box, answer->name, {x, y}, size, MenuPictures::kPlates,
                                   answer->plate, "", fontSize);
        word(caption(b.object()), answer->word);
        b.onClick.bind(menu, answer->operation, answer->argument);
        buttons.push_back(&b.object());
    }
    popIn(box, buttons);
}

engine::SceneObject* buildWantToRate(engine::World& world, engine::SceneObject* canvas,
                                     engine::SceneObject* menu) {
    const auto [panel, box] = prompt(world, canvas, kWantToRateName, {760.0f, 400.0f});
    titleOf(box).text = "KESTRAVA";  // the game's name reads the same in every language
    word(text(world, box, "Question", {0.0f, 50.0f}, {660.0f, 90.0f}, "", 42, kWhite),
         Word_is::DoYouEnjoytheGame);
    // Both answers call yes_or_no, and the argument alone tells them apart: 1 for yes and 0 for
    // no.
    answers(world, box, menu, -110.0f, 160.0f, {260.0f, 96.0f}, 42,
            {kWantToRateYes, MenuPictures::kGreen, Word_is::Yes, main_menu_1::Op::yes_or_no, 1},
            {kWantToRateNo, MenuPictures::kRed, Word_is::No, main_menu_1::Op::yes_or_no, 0});
    return panel;
}

engine::SceneObject* buildRateUs(engine::World& world, engine::SceneObject* canvas,
                                 engine::SceneObject* menu) {
    const auto [panel, box] = prompt(world, canvas, kRatePanelName, {760.0f, 440.0f});
    word(titleOf(box), Word_is::RateUs);
    // The stars are decoration and have no button. Their centres run from -200 to 200 in steps of
    // 100, and at 90 wide they leave 10 between neighbours.
    for (int i = 0; i < 5; ++i) {
        engine::SceneObject* star =
            widget(world, "Star" + std::to_string(i + 1), box,
                   {-200.0f + 100.0f * static_cast<float>(i), 90.0f}, {90.0f, 90.0f});
        picture(*star, MenuPictures::kStar);
    }
    word(text(world, box, "Ask", {0.0f, -4.0f}, {660.0f, 60.0f}, "", 32, kSoft),
         Word_is::RateUsForFutureUpdates);
    // The two answers carry no argument, because each has an operation of its own.
    answers(
        world, box, menu, -126.0f, 150.0f, {280.0f, 96.0f}, 40,
        {kRateNowButton, MenuPictures::kGold, Word_is::RateUs, main_menu_1::Op::rate_us_main_menu},
        {kRateCloseButton, MenuPictures::kGrey, Word_is::exit, main_menu_1::Op::close_btn_rate_us});
    return panel;
}

engine::SceneObject* buildShare(engine::World& world, engine::SceneObject* canvas,
                                engine::SceneObject* menu) {
    const auto [panel, box] = prompt(world, canvas, kSharePanelName, {760.0f, 400.0f});
    word(titleOf(box), Word_is::ShareUs);
    word(text(world, box, "Ask", {0.0f, 40.0f}, {660.0f, 100.0f}, "", 32, kSoft),
         Word_is::ShareThisGameWithYourFriends);
    answers(world, box, menu, -110.0f, 150.0f, {280.0f, 96.0f}, 40,
            {"ShareNow", MenuPictures::kGold, Word_is::Share, main_menu_1::Op::simple_share},
            {"ShareClose", MenuPictures::kGrey, Word_is::exit, main_menu_1::Op::close_share_btn});
    return panel;
}

}  // namespace

MenuPrompts buildMenuPrompts(engine::World& world, engine::SceneObject* canvas,
                             engine::SceneObject* menu) {
    // Each field is assigned below. A prompt added to MenuPrompts needs its builder called here
    // too, or its pointer stays null.
    MenuPrompts p{};
    p.settings = buildSettings(world, canvas, menu);
    p.wantToRate = buildWantToRate(world, canvas, menu);
    p.rateUs = buildRateUs(world, canvas, menu);
    p.share = buildShare(world, canvas, menu);
    p.languages = buildLanguages(world, canvas, menu);
    return p;
}
