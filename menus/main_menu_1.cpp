/*
 * Drives the main menu by switching panels on and off in answer to named operations that buttons
 * send. start picks the first panel from the stored settings and from whether the player came back
 * from a level; after that each handler hides one panel, shows another and mostly plays a click
 * through the camera. Choosing a level records its number and hands over to the loading panel.
 * Settings hold the audio switches, the language and the rating answer, and that answer decides
 * whether exit asks, shows the rating panel or quits.
 */
#include "menus/main_menu_1.h"

#include "ads/AdLayer.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "localization/LanguageNumber.h"
#include "localization/Language_Changer_Manager.h"
#include "menus/Share.h"
#include "menus/preloadingscene.h"
#include "progression/StoredKeys.h"
#include "progression/game_data.h"
#include "progression/show_values.h"
#include "sound/AudioSwitchNames.h"
#include "sound/playFX.h"

namespace {
constexpr const char* kAdsTag = "ads_obj";
constexpr int kMenuFrameRate = 60;
// The stored text answers "is it muted?", so "yes" means silent and "no" means audible.
constexpr const char* kMutedText = "yes";
constexpr const char* kOnText = "no";

// A panel reference that is not set is skipped, so the handlers can switch panels without testing
// each one.
void setActive(engine::ObjectRef& o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

void main_menu_1::bindOperations(engine::Operations<main_menu_1>& ops) {
    ops.bind<&main_menu_1::language_selection_panel>(Op::language_selection_panel);
    ops.bind<&main_menu_1::language_change>(Op::language_change);
    ops.bind<&main_menu_1::play_btn_presssed>(Op::play_btn_presssed);
    ops.bind<&main_menu_1::play_btn_presssed_G3>(Op::play_btn_presssed_G3);
    ops.bind<&main_menu_1::open_character_selection>(Op::open_character_selection);
    ops.bind<&main_menu_1::back_pressed_character>(Op::back_pressed_character);
    ops.bind<&main_menu_1::level_btn_pressed>(Op::level_btn_pressed);
    ops.bind<&main_menu_1::back_of_level_selection_pressed>(Op::back_of_level_selection_pressed);
    ops.bind<&main_menu_1::play_btn_level>(Op::play_btn_level);
    ops.bind<&main_menu_1::setting_btn_pressed>(Op::setting_btn_pressed);
    ops.bind<&main_menu_1::back_of_settings_panel>(Op::back_of_settings_panel);
    ops.bind<&main_menu_1::music_clicked>(Op::music_clicked);
    ops.bind<&main_menu_1::sound_clicked>(Op::sound_clicked);
    ops.bind<&main_menu_1::nec_open>(Op::nec_open);
    ops.bind<&main_menu_1::show_pop_up>(Op::show_pop_up);
    ops.bind<&main_menu_1::exit>(Op::exit);
    ops.bind<&main_menu_1::exit_rate>(Op::exit_rate);
    ops.bind<&main_menu_1::yes_or_no>(Op::yes_or_no);
    ops.bind<&main_menu_1::rate_us_main_menu>(Op::rate_us_main_menu);
    ops.bind<&main_menu_1::close_btn_rate_us>(Op::close_btn_rate_us);
    ops.bind<&main_menu_1::close_btn_share_us>(Op::close_btn_share_us);
    ops.bind<&main_menu_1::close_share_btn>(Op::close_share_btn);
    ops.bind<&main_menu_1::more_game_pressed>(Op::more_game_pressed);
    ops.bind<&main_menu_1::more_game_pressed_1>(Op::more_game_pressed_1);
    ops.bind<&main_menu_1::privacy_link>(Op::privacy_link);
    ops.bind<&main_menu_1::simple_share>(Op::simple_share);
    ops.bind<&main_menu_1::show_ad_with_date_checker>(Op::show_ad_with_date_checker);
    ops.bind<&main_menu_1::show_ad_without_date_checker>(Op::show_ad_without_date_checker);
    ops.bind<&main_menu_1::continue_main_menu_title_pressed>(Op::continue_main_menu_title_pressed);
    ops.field<&main_menu_1::once>("once");
}

void main_menu_1::awake() {
    engine::application(world()).setTargetFrameRate(kMenuFrameRate);
    if (engine::SceneObject* ads = world().findWithTag(kAdsTag)) ads_obj.reset(ads);
}

void main_menu_1::start() {
    engine::SettingsStore& store = engine::settings(world());
    // Writes the audible default once, so the keys exist before the switches are read or flipped.
    if (!store.hasKey(StoredKeys::Music)) store.setString(StoredKeys::Music, kOnText);
    if (!store.hasKey(StoredKeys::Sound)) store.setString(StoredKeys::Sound, kOnText);
    isMusicMute = store.getString(StoredKeys::Music) == kMutedText;
    isSoundMute = store.getString(StoredKeys::Sound) == kMutedText;

    // The first condition that holds decides the opening panel. Returning from a level comes
    // first, so neither the country nor a missing language choice can put another panel in front
    // of level selection.
    if (coming_from_inner_scene) {
        setActive(main_menu_panel, false);
        setActive(level_selection_panel, true);
    } else if (store.getString(StoredKeys::which_country) == "Pakistan" &&
               !preloadingscene::ignore_country) {
        // The language question is skipped there.
        setActive(languages_panel, false);
        setActive(main_menu_panel, true);
    } else if (store.hasKey(StoredKeys::language_selected)) {
        setActive(languages_panel, false);
        setActive(main_menu_panel, true);
    } else {
        // English stands until the player answers; language_selection_panel then stores the chosen
        // number over it.
        LanguageNumber::store(world(), LanguageNumber::English);
        setActive(languages_panel, true);
        setActive(main_menu_panel, false);
    }
    engine::Application& app = engine::application(world());
    app.setScreenNeverSleeps(true);
    app.setOrientation(engine::ScreenOrientation::LandscapeLeft);
    refresh_all_show_values(world());
}

void main_menu_1::click() {
    // The sound is requested by message from the object tagged MainCamera; if there is none, the
    // click is silent and the calling handler carries on.
    if (engine::SceneObject* camera = world().findWithTag("MainCamera"))
        camera->sendMessage(playFX::Op::Click);
}

void main_menu_1::language_selection_panel(int lang_id) {
    // Stored before the manager is told, so whatever reacts to the change finds the new number in
    // place.
    LanguageNumber::store(world(), lang_id);
    if (Language_Changer_Manager* manager = Language_Changer_Manager::Instance())
        manager->language_has_been_changed();
    setActive(languages_panel, false);
    setActive(main_menu_panel, true);
    click();
}

void main_menu_1::language_change() {
    setActive(languages_panel, true);
    setActive(main_menu_panel, false);
    click();
}

void main_menu_1::play_btn_presssed() {
    setActive(main_menu_panel, false);
    setActive(level_selection_panel, true);
    click();
}

void main_menu_1::open_character_selection() {
    setActive(main_menu_panel, false);
    setActive(character_selection, true);
    click();
}

void main_menu_1::back_pressed_character() {
    setActive(character_selection, false);
    setActive(main_menu_panel, true);
    // The fighters are looked up by tag and hidden one by one, separately from the panel that was
    // just closed.
    for (engine::SceneObject* fighter : world().findAllWithTag(kCharactersTag))
        fighter->setActive(false);
}

void main_menu_1::level_btn_pressed(int level_no_pressed) {
    // The level number has to be recorded before the scene is requested, because without a loading
    // panel startLevelScene loads at once.
    engine::SingleInstance<game_data>::instance(world()).level_no = level_no_pressed;
    setActive(level_selection_panel, false);
    startLevelScene();
    // Freezes game time while the level loads. The loading panel still advances because it counts
    // frames.
    world().time().timeScale = 0.0f;
    click();
}

void main_menu_1::back_of_level_selection_pressed() {
    setActive(level_selection_panel, false);
    setActive(character_selection, true);
    click();
}

void main_menu_1::play_btn_level() {
    // Starts with whatever level number the selection record already holds, and leaves the time
    // scale alone.
    startLevelScene();
}

void main_menu_1::startLevelScene() {
    // Without a panel there is nothing to run the background load, so the scene is loaded directly
    // and play can still begin.
    if (!loading_panel) {
        engine::Log::warning("menu: no loading panel; the level scene opens at once");
        world().loadScene(SceneFlow::kLevelScene);
        return;
    }
    // Activated before the message, since enabling the loading component clears its `loaded` flag,
    // which the load loop tests.
    loading_panel->setActive(true);
    loading_panel->sendMessage(SceneFlow::Op::start_loading, std::string(SceneFlow::kLevelScene));
}

void main_menu_1::setting_btn_pressed() {
    // The last argument is the switch that show_ad_with_date_checker passes as true and
    // show_ad_without_date_checker as false.
    ads::showInterstitial(world(), {}, false);
    setActive(setting_menu_panel, true);
    click();
}

void main_menu_1::back_of_settings_panel() {
    ads::showInterstitial(world(), {}, false);
    setActive(setting_menu_panel, false);
    click();
}

namespace {
// Flips a stored switch and tells the pressed button to show its new picture.
bool flipSwitch(engine::World& world, std::string_view key,
                const std::shared_ptr<engine::SceneObject>& button, engine::Name swap) {
    engine::SettingsStore& store = engine::settings(world);
    // This is the new state, not the stored one: a stored "no" gives true and writes "yes". Any
    // text other than "yes" counts as audible and is muted by the press.
    const bool muted = store.getString(key) != kMutedText;
    store.setString(key, muted ? kMutedText : kOnText);
    // Sent after the write, so a button that reads the setting sees the new state.
    if (button) button->sendMessage(swap);
    return muted;
}
}  // namespace

void main_menu_1::music_clicked(std::shared_ptr<engine::SceneObject> button) {
    // The member follows the value just stored, so the two stay in step.
    isMusicMute = flipSwitch(world(), StoredKeys::Music, button, AudioSwitch::Op::sprite_swap);
    click();
}

void main_menu_1::sound_clicked(std::shared_ptr<engine::SceneObject> button) {
    isSoundMute = flipSwitch(world(), StoredKeys::Sound, button, AudioSwitch::Op::sprite_swap2);
}

void main_menu_1::nec_open() {
    if (nec_panel && !nec_panel->activeSelf()) nec_panel->setActive(true);
    click();
}

void main_menu_1::show_pop_up() {
    setActive(rate_us_panel, true);
}

void main_menu_1::exit() {
    const int answer = engine::settings(world()).getInt(StoredKeys::yes_no_rate_us);
    // A stored -1 asks the question once per visit. A second press finds `once` set, passes the
    // next test as well, and goes on to the ad and quit.
    if (!once && answer == -1) {
        setActive(want_to_rate, true);
        once = true;
        return;
    }
    // After a yes, exit stops at the rating panel instead of quitting; closing that panel is what
    // ends the program.
    if (answer == 1) {
        setActive(rate_us_panel, true);
        return;
    }
    ads::showInterstitial(world(), {}, true);
    quit();
}

// Stores the answer that exit reads on later presses: 1 leads to the rating panel, 0 quits now and
// lets later exits go straight through. Any other value changes nothing and leaves the question
// open.
void main_menu_1::yes_or_no(int temp) {
    if (temp == 1) {
        setActive(want_to_rate, false);
        engine::settings(world()).setInt(StoredKeys::yes_no_rate_us, 1);
        setActive(rate_us_panel, true);
    } else if (temp == 0) {
        setActive(want_to_rate, false);
        engine::settings(world()).setInt(StoredKeys::yes_no_rate_us, 0);
        quit();
    }
}

void main_menu_1::rate_us_main_menu() {
    // Recorded on the press itself, before the link opens, so it says nothing about whether a
    // rating was given.
    engine::settings(world()).setInt(StoredKeys::rate_us_pressed, 1);
    openMenuLink(world(), links.rating, "rating");
    click();
}

void main_menu_1::close_btn_rate_us() {
    // Closing the rating panel ends the program however it was opened, whether by exit, yes_or_no
    // or show_pop_up.
    quit();
}

void main_menu_1::close_btn_share_us() {
    quit();
}

void main_menu_1::close_share_btn() {
    setActive(share_panel, false);
    quit();
}

void main_menu_1::more_game_pressed() {
    openMenuLink(world(), links.more_games, "more-games");
    click();
}

void main_menu_1::more_game_pressed_1() {
    openMenuLink(world(), links.more_games_2, "second more-games");
    click();
}

void main_menu_1::privacy_link() {
    openMenuLink(world(), links.privacy, "privacy");
    click();
}

void main_menu_1::simple_share() {
    // With no Share object found, the button only clicks.
    if (Share* share = world().findObjectOfType<Share>(true)) share->share_game();
    click();
}

void main_menu_1::show_ad_with_date_checker() {
    ads::showInterstitial(world(), {}, true);
}

void main_menu_1::show_ad_without_date_checker() {
    ads::showInterstitial(world(), {}, false);
}

void main_menu_1::continue_main_menu_title_pressed() {
    // Makes the same panel change as play_btn_presssed, but without the click.
    setActive(level_selection_panel, true);
    setActive(main_menu_panel, false);
}

void main_menu_1::quit() {
    // The program ends after this frame, whose writes the store still commits.
    engine::quitApplication(world());
}
