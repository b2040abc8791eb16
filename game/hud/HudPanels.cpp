/*
 * Builds the screens that lie over the fight and stores them in the IngameGui, which shows and
 * hides them through its own fields. buildHudPanels runs the builders in turn. Apart from the
 * loading screen, each panel is a shade with a card, and the card holds labels and buttons bound
 * to operations on the gui's object. Labels whose text changes later are handed to the gui as
 * well. The results and the prompts are built only for a level, so code that uses their fields
 * must expect them to be unset elsewhere.
 */
#include "game/hud/HudPanels.h"

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiBuilders.h"
#include "game/hud/HudKit.h"
#include "game/hud/IngameHud.h"
#include "level/CountUpText.h"
#include "level/IngameGui.h"
#include "menus/WidgetKit.h"
#include "menus/loading_text.h"
#include "menus/sprite_switch.h"

namespace {

using hud::button;
using hud::label;
using hud::modal;
using hud::panelBox;

// The loading panel gets a canvas of its own with this order, so its place among the canvases does
// not depend on when the other panels are built.
constexpr int kLoadingSortOrder = 100;
// With this anchor, offsets count from the parent's centre, x to the right and y upwards: {0, 110}
// lies above {0, 10}.
const glm::vec2 kMiddle{0.5f, 0.5f};
using Op = IngameGui::Op;

// An audio switch: its word, and ON or OFF as the stored switch says.
void audioSwitch(engine::World& world, engine::SceneObject* card, IngameGui& gui, glm::vec2 at,
                 const char* word, bool music) {
    // Made without a target, because the click has to pass the button itself as its argument and
    // that object exists only once this call has returned.
    engine::SceneObject* b = button(world, music ? "MusicSwitch" : "SoundSwitch", card, kMiddle, at,
                                    {200.0f, 70.0f}, "", hud::kSlate, nullptr, {});
    auto* press = b->getComponent<engine::Button>();
    press->onClick.bind(&gui.object(), music ? Op::music_clicked : Op::sound_clicked, b);
    // The word keeps left of the ON/OFF pill, shrinking when a translation is longer.
    hud::shrinkToBox(
        label(world, "Word", b, {-38.0f, 0.0f}, {116.0f, 70.0f}, word, 26, hud::kWhite));
    // Both pills take the same place, x from 26 to 90 on a button that reaches 100. The word's box
    // ends at 20, which leaves 6 units between them.
    engine::SceneObject* on =
        panelBox(world, "On", b, kMiddle, {58.0f, 0.0f}, {64.0f, 40.0f}, hud::kGreen, hud::kRound);
    label(world, "Text", on, {0.0f, 0.0f}, {64.0f, 40.0f}, "ON", 22, hud::kWhite);
    engine::SceneObject* off =
        panelBox(world, "Off", b, kMiddle, {58.0f, 0.0f}, {64.0f, 40.0f}, hud::kRed, hud::kRound);
    label(world, "Text", off, {0.0f, 0.0f}, {64.0f, 40.0f}, "OFF", 22, hud::kWhite);
    // Both pills leave here switched on and overlapping. Choosing between them is left to this
    // component, which gets the two objects and the flag for music or sound.
    auto* pictures = b->addComponent<sprite_switch>();
    pictures->ON = on;
    pictures->OFF = off;
    pictures->isMusic = music;
}

void buildPause(engine::World& world, IngameGui& gui, engine::SceneObject* canvas, bool isLevel) {
    // modal hands back two objects: the card through this pointer, which must be the parent of the
    // contents, and the shade as its result, which is what gets switched. The other builders work
    // the same way.
    engine::SceneObject* card = nullptr;
    engine::SceneObject* panel =
        modal(world, kPausePanelName, canvas, {620.0f, 560.0f}, "PAUSED", hud::kGold, &card);
    engine::SceneObject* self = &gui.object();
    button(world, "ResumeButton", card, kMiddle, {0.0f, 110.0f}, {400.0f, 96.0f}, "RESUME",
           hud::kGreen, self, Op::resume_pressed);
    button(world, "RestartButton", card, kMiddle, {0.0f, 10.0f}, {400.0f, 76.0f}, "RESTART",
           hud::kBlue, self, Op::restart_btn_pressed);
    // Two buttons of 190 at -105 and 105 span -200 to 200 with a gap of 20, as wide together as
    // the 400 of the buttons above them.
    button(world, "HelpButton", card, kMiddle, {-105.0f, -80.0f}, {190.0f, 70.0f}, "HELP",
           hud::kSlate, self, Op::open_help_panel);
    button(world, "HomeButton", card, kMiddle, {105.0f, -80.0f}, {190.0f, 70.0f}, "HOME",
           hud::kSlate, self, Op::home_btn_pressed);
    audioSwitch(world, card, gui, {-110.0f, -180.0f}, "MUSIC", true);
    audioSwitch(world, card, gui, {110.0f, -180.0f}, "SOUND", false);
    (void)isLevel;
    gui.pause_panel = panel;
}

void buildHelp(engine::World& world, IngameGui& gui, engine::SceneObject* canvas,
               const std::vector<ControlsHelpRow>& rows) {
    constexpr float kRow = 30.0f;
    // The card grows with its rows: 190 units for the title and the BACK button, and 30 for each
    // row. Eleven rows give 520.
    const float height = 190.0f + kRow * static_cast<float>(rows.size());
    engine::SceneObject* card = nullptr;
    engine::SceneObject* panel =
        modal(world, kHelpPanelName, canvas, {760.0f, height}, "HOW TO FIGHT", hud::kGold, &card);
    // Centre of the first row, 116 below the card's upper edge. For a card of 520 that is 260 -
    // 116 = 144, and the eleventh row then lies at 144 - 300 = -156.
    const float top = height / 2.0f - 116.0f;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const float y = top - kRow * static_cast<float>(i);
        // The badge is 4 units lower than the row, so neighbouring badges stay apart. It spans x
        // from -315 to -65.
        engine::SceneObject* badge = panelBox(world, "Keys", card, kMiddle, {-190.0f, y},
                                              {250.0f, kRow - 4.0f}, {0.24f, 0.27f, 0.34f, 1.0f});
        label(world, "Text", badge, {0.0f, 0.0f}, {250.0f, kRow - 4.0f}, rows[i].keys, 20,
              {1.0f, 0.86f, 0.35f, 1.0f});
        engine::Label& action = label(world, "Action", card, {150.0f, y}, {400.0f, kRow},
                                      rows[i].action, 20, hud::kWhite, true, false);
        // Left alignment starts the actions in one column at x = -50, just right of the badges,
        // however long a translation is.
        action.alignment = engine::TextAlignment::MiddleLeft;
    }
    // Placed from the lower edge, so it follows the card's height. The gap between the last row
    // and this button stays 13 units for any number of rows.
    button(world, "BackButton", card, kMiddle, {0.0f, -height / 2.0f + 44.0f}, {300.0f, 64.0f},
           "BACK", hud::kGreen, &gui.object(), Op::resume_help);
    gui.help_panel = panel;
}

void buildFail(engine::World& world, IngameGui& gui, engine::SceneObject* canvas) {
    engine::SceneObject* card = nullptr;
    engine::SceneObject* panel =
        modal(world, kFailPanelName, canvas, {640.0f, 440.0f}, "KNOCKED OUT", hud::kRed, &card);
    label(world, "Hint", card, {0.0f, 90.0f}, {560.0f, 44.0f}, "Get up and try again!", 30,
          hud::kSoftWhite, true, false);
    engine::SceneObject* self = &gui.object();
    button(world, "RestartButton", card, kMiddle, {0.0f, -10.0f}, {400.0f, 96.0f}, "RESTART",
           hud::kGreen, self, Op::restart_btn_pressed);
    button(world, "HomeButton", card, kMiddle, {0.0f, -120.0f}, {400.0f, 76.0f}, "HOME",
           hud::kSlate, self, Op::home_btn_pressed);
    gui.level_fail_panel = panel;
}

// Adds one line of the results at height y and returns its value label, so that the caller can
// hand it to the gui. The value starts at "0" and is not bound to the language files, because it
// is a number to be written later.
engine::Label* statRow(engine::World& world, engine::SceneObject* card, float y, const char* name,
                       const char* icon = nullptr) {
    panelBox(world, "Row", card, kMiddle, {0.0f, y}, {560.0f, 54.0f}, {1.0f, 1.0f, 1.0f, 0.06f},
             hud::kRound);
    engine::Label& word =
        label(world, "Name", card, {-130.0f, y}, {280.0f, 54.0f}, name, 28, hud::kSoftWhite);
    word.alignment = engine::TextAlignment::MiddleLeft;
    // The icon spans x from 70 to 110 and the value's box from 100 to 260. The value is
    // right-aligned, so short numbers keep clear of the icon while long ones grow towards it.
    if (icon) panelBox(world, "Icon", card, kMiddle, {90.0f, y}, {40.0f, 40.0f}, hud::kWhite, icon);
    engine::Label& value =
        label(world, "Value", card, {180.0f, y}, {160.0f, 54.0f}, "0", 34, hud::kWhite, false);
    value.alignment = engine::TextAlignment::MiddleRight;
    return &value;
}

void buildSuccess(engine::World& world, IngameGui& gui, engine::SceneObject* canvas) {
    engine::SceneObject* card = nullptr;
    engine::SceneObject* panel = modal(world, kSuccessPanelName, canvas, {720.0f, 640.0f},
                                       "LEVEL COMPLETE!", hud::kGold, &card);
    // The four rows lie 62 apart and are 54 high, which leaves 8 between them. A new row would
    // need the same step and room above the buttons.
    engine::Label* coins = statRow(world, card, 170.0f, "COINS", hud::kCoin);
    coins->color = hud::kGold;
    // Goes on the label's own object, and of the four values only the coins get it.
    coins->object().addComponent<CountUpText>();
    gui.game_end_total_coins.reset(coins);
    gui.game_end_total_time.reset(statRow(world, card, 108.0f, "TIME"));
    gui.game_end_enemies_killed.reset(statRow(world, card, 46.0f, "ENEMIES DOWN"));
    gui.rank_number.reset(statRow(world, card, -16.0f, "RANK"));
    engine::SceneObject* self = &gui.object();
    button(world, "NextButton", card, kMiddle, {0.0f, -120.0f}, {420.0f, 96.0f}, "NEXT LEVEL",
           hud::kGold, self, Op::next_btn_pressed);
    button(world, "RestartButton", card, kMiddle, {-222.0f, -240.0f}, {210.0f, 70.0f}, "RESTART",
           hud::kBlue, self, Op::restart_btn_pressed);
    // No target or operation here: the click is handled by the function added below, which needs
    // the finished button in order to hide it.
    engine::SceneObject* share = button(world, "ShareButton", card, kMiddle, {0.0f, -240.0f},
                                        {210.0f, 70.0f}, "SHARE +100", hud::kGreen, nullptr, {});
    // The offer opens first; sharing pays once per level, so the button goes with it.
    share->getComponent<engine::Button>()->onClick.add(share, [&gui, share] {
        // The panel is looked up at the click, not captured now, because buildPrompts fills this
        // field only after buildSuccess has run. The gui is held by reference and must live as
        // long as the button.
        if (gui.share_us_panel) gui.share_us_panel->setActive(true);
        share->setActive(false);
    });
    button(world, "HomeButton", card, kMiddle, {222.0f, -240.0f}, {210.0f, 70.0f}, "HOME",
           hud::kSlate, self, Op::home_btn_pressed);
    gui.level_success_panel = panel;
}

// A small notice or question over the fight: a title, a line and one or two replies, each
// running an operation of the IngameGui (none: the caller wires it).
struct Reply {
    const char* name;
    glm::vec2 at;
    const char* text;
    glm::vec4 colour;
    // An empty operation leaves the button without a target, so it does nothing until the caller
    // adds a handler.
    engine::Name operation = {};
    // Passed along with the operation, which lets two replies share one: YES and NO both run
    // yes_or_no, with 1 and 0.
    engine::Arg argument = {};
};
struct Notice {
    // A pointer to a member names the gui field that receives the panel, so one function can fill
    // a different field for each notice.
    engine::ObjectRef IngameGui::*panel;
    const char* name;
    const char* title;
    const char* line;  // none: the caller fills the card
    std::vector<Reply> replies;
};

// Places for the replies, which are 230 wide: a pair spans 15 to 245 on either side of the centre
// with 30 between, and a single reply sits in the middle.
const glm::vec2 kLeft{-130.0f, -90.0f}, kRight{130.0f, -90.0f}, kFoot{0.0f, -90.0f};

// Returns the card; `last` gets the last reply's button.
engine::SceneObject* notice(engine::World& world, IngameGui& gui, engine::SceneObject* canvas,
                            const Notice& n, engine::SceneObject** last = nullptr) {
    // The shade goes straight into the field that n.panel names, so that field is valid as soon as
    // this function returns.
    engine::SceneObject* card = nullptr;
    (gui.*n.panel) = modal(world, n.name, canvas, {620.0f, 380.0f}, n.title, hud::kGold, &card);
    if (n.line)
        label(world, "Line", card, {0.0f, 50.0f}, {560.0f, 60.0f}, n.line, 30, hud::kSoftWhite,
              true, false);
    for (const Reply& r : n.replies) {
        engine::SceneObject* target = r.operation.empty() ? nullptr : &gui.object();
        engine::SceneObject* b = button(world, r.name, card, kMiddle, r.at, {230.0f, 80.0f}, r.text,
                                        r.colour, target, r.operation, r.argument);
        // Overwritten on each pass, so the final reply remains. With no replies it keeps what the
        // caller put there.
        if (last) *last = b;
    }
    return card;
}

void buildPrompts(engine::World& world, IngameGui& gui, engine::SceneObject* canvas) {
    const Notice before[] = {
        {&IngameGui::rate_us_check_panel,
         "RateQuestionPanel",
         "ENJOYING THE FIGHT?",
         "Do you like this game?",
         {{"YesButton", kLeft, "YES", hud::kGreen, Op::yes_or_no, 1},
          {"NoButton", kRight, "NO", hud::kSlate, Op::yes_or_no, 0}}},
        {&IngameGui::rate_us_panel,
         "RatePanel",
         "RATE US",
         "Five stars keep the fights coming!",
         {{"RateButton", kLeft, "RATE NOW", hud::kGold, Op::rate_us_pressed},
          {"LaterButton", kRight, "LATER", hud::kSlate, Op::rate_us_clossed}}},
        {&IngameGui::share_us_panel,
         "SharePanel",
         "SHARE",
         "Share the game and get 100 coins",
         {{"ShareButton", kLeft, "SHARE", hud::kGreen, Op::share_game},
          {"CloseButton", kRight, "CLOSE", hud::kSlate, Op::share_close_btn}}},
        {&IngameGui::share_added_coins,
         "ShareAddedPanel",
         "+100 COINS",
         "Thanks for sharing!",
         {{"OkButton", kFoot, "OK", hud::kGreen, Op::ok_pressed_share_added_coins}}},
    };
    // These notices are complete as listed, so the returned card is not needed.
    for (const Notice& n : before)
        notice(world, gui, canvas, n);

    // The doubled coins: the coin and the amount in place of a line.
    engine::SceneObject* card =
        notice(world, gui, canvas,
               {&IngameGui::doubled_panel, "DoubledPanel", "COINS DOUBLED!", nullptr, {}});
    panelBox(world, "Coin", card, kMiddle, {-70.0f, 40.0f}, {64.0f, 64.0f}, hud::kWhite,
             hud::kCoin);
    engine::Label& doubled =
        label(world, "Amount", card, {40.0f, 40.0f}, {200.0f, 80.0f}, "0", 64, hud::kGold, false);
    // The gui keeps this label to write the amount. It is made with `key` false, since a number
    // has no entry in the language files.
    gui.double_coins_text.reset(&doubled);
    // This notice was given no replies, so its button is made by hand, with the size and place
    // that notice uses for a single reply.
    button(world, "OkButton", card, kMiddle, kFoot, {230.0f, 80.0f}, "OK", hud::kGreen,
           &gui.object(), Op::ok_pressed_doubled);

    // Not enough coins: OK just closes the notice.
    engine::SceneObject* ok = nullptr;
    notice(world, gui, canvas,
           {&IngameGui::nec_panel,
            "NotEnoughCoinsPanel",
            "NOT ENOUGH COINS",
            "Win more fights to earn coins",
            {{"OkButton", kFoot, "OK", hud::kGreen}}},
           &ok);
    // Read only after notice has filled the field. Capturing the plain pointer works because the
    // button is a descendant of the panel it closes.
    engine::SceneObject* nec = gui.nec_panel.get();
    ok->getComponent<engine::Button>()->onClick.add(ok, [nec] { nec->setActive(false); });

    notice(world, gui, canvas,
           {&IngameGui::rank_reward_show_panel,
            "RankRewardPanel",
            "RANK UP!",
            "You reached a new rank",
            {{"OkButton", kFoot, "GREAT", hud::kGold, Op::rank_reward_show_back}}});
}

void buildLoading(engine::World& world, IngameGui& gui, const IngameHudParts& p) {
    engine::SceneObject* canvas = engine::createCanvas(world, "LoadingCanvas", kLoadingSortOrder);
    engine::SceneObject* panel = WidgetKit::fill(world, kLoadingPanelName, canvas);
    // Switched off before loading_text is added, so that the component does not start until its
    // labels and bar are set below.
    panel->setActive(false);
    // Fully opaque, so nothing of the fight shows through while loading.
    panel->addComponent<engine::Image>()->color = {0.03f, 0.03f, 0.05f, 1.0f};
    label(world, "Word", panel, {-20.0f, 40.0f}, {400.0f, 80.0f}, "LOADING", 60, hud::kWhite);
    engine::Label& dots =
        label(world, "Dots", panel, {170.0f, 40.0f}, {120.0f, 80.0f}, "", 60, hud::kWhite, false);
    // Text added here grows to the right from a fixed start at x = 110, so the word beside it does
    // not shift.
    dots.alignment = engine::TextAlignment::MiddleLeft;
    panelBox(world, "BarBack", panel, kMiddle, {0.0f, -50.0f}, {640.0f, 30.0f},
             {1.0f, 1.0f, 1.0f, 0.12f}, hud::kRound);
    engine::SceneObject* bar =
        panelBox(world, "Bar", panel, kMiddle, {0.0f, -50.0f}, {628.0f, 18.0f}, hud::kGold);
    // The bar shows the share given by fillAmount and is empty at 0; at 0.25 it would show 157 of
    // its 628 units. It is 12 smaller than its back both ways, which leaves a rim of 6.
    auto* fill = bar->getComponent<engine::Image>();
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->fillAmount = 0.0f;
    engine::Label& percent = label(world, "Percent", panel, {0.0f, -110.0f}, {300.0f, 60.0f}, "0%",
                                   40, hud::kGold, false);
    auto* loading = panel->addComponent<loading_text>();
    loading->loading_string.reset(&dots);
    loading->percentage_loaded.reset(&percent);
    loading->loading_bar.reset(fill);
    loading->stand_in_scene = p.homeStandIn;
    gui.loading_panel = panel;
}

}  // namespace

// On a touch screen the help names the on-screen controls instead of keys.
const std::vector<ControlsHelpRow>& touchRows() {
    // Built at the first call and shared from then on, so callers get a const reference and must
    // copy the list before adding to it.
    static const std::vector<ControlsHelpRow> rows = {
        {"STICK", "Move"},       {"PUNCH", "Punch"}, {"KICK", "Kick"},
        {"GUARD", "Defend"},     {"JUMP", "Jump"},   {"RUN", "Run"},
        {"BOX", "Boxing punch"}, {"GRAB", "Grab"},   {"MAGIC", "Magic kick"},
    };
    return rows;
}

void buildHudPanels(engine::World& world, IngameGui& gui, const IngameHudParts& parts) {
    engine::SceneObject* canvas = parts.canvas;
    buildPause(world, gui, canvas, parts.isLevel);
    // A copy on purpose: the rows added below must change neither the shared touch list nor the
    // caller's parts.
    std::vector<ControlsHelpRow> rows = world.input().touchSupported ? touchRows() : parts.helpRows;
    if (parts.isLevel) {
        // What the item buttons do, which no key says.
        rows.push_back({"MEDIC", "Heals 40% of your health"});
        rows.push_back({"BUTT KICK", "Knocks down the enemies around you"});
    }
    // Comes after the rows are complete, because the card's height and the place of BACK are
    // worked out from their count.
    buildHelp(world, gui, canvas, rows);
    if (parts.isLevel) {
        buildFail(world, gui, canvas);
        buildSuccess(world, gui, canvas);
        buildPrompts(world, gui, canvas);
    }
    buildLoading(world, gui, parts);
}
