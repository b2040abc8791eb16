/*
 * Drives the level's screen during the fight: it loads the stored values, keeps the fight clock,
 * and handles pause, help and the ways out to other scenes. Outside callers reach most methods by
 * name, through the table in bindOperations(). Pause and help both stop the game by setting the
 * world's time scale to 0, and paused_ tells them apart, so closing one must not wake a game the
 * other still holds. The methods that run after a level ends are in IngameGuiResults.cpp and share
 * these fields.
 */
#include "level/IngameGui.h"

#include "ads/AdLayer.h"
#include "arena/LevelMessages.h"
#include "combat/Joy_Stick_Handler.h"
#include "engine/core/Log.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/net/Web.h"
#include "engine/render/Camera.h"
#include "engine/storage/Settings.h"
#include "engine/text/ShownNumbers.h"
#include "level/CamSlowMotionDelay.h"
#include "level/ControlsHelpPanel.h"
#include "level/GameManager.h"
#include "level/store_item_controller.h"
#include "progression/SceneFlow.h"
#include "progression/StoredKeys.h"
#include "progression/game_data.h"
#include "sound/playFX.h"

namespace {

// Panels are scene data and may be left unset in a scene, so an empty reference is skipped.
void show(const engine::ObjectRef& o, bool on = true) {
    if (o) o->setActive(on);
}

}  // namespace

void IngameGui::awake() {
    time_remain = 0.0f;
}

void IngameGui::start() {
    engine::SettingsStore& store = engine::settings(world());
    // Written only when absent, so a count from earlier levels survives this start.
    if (!store.hasKey(StoredKeys::next_btn_counter)) store.setInt(StoredKeys::next_btn_counter, 0);
    // This reference and the next stay empty when no object carries the tag, so users must test
    // them first, as results() does with store_controller.
    if (engine::SceneObject* hud = world().findWithTag(kTag))
        game_manager_script.reset(hud->getComponent<GameManager>());
    if (engine::SceneObject* stock = world().findWithTag(kStoreControllerTag))
        store_controller.reset(stock->getComponent<store_item_controller>());
    game_ended_bool = false;
    // A working copy of the level being played. next_btn_pressed() writes the following number
    // back to the shared game_data, where the next level's start() picks it up.
    level_no = engine::SingleInstance<game_data>::instance(world()).level_no;
    total_coins = store.getInt(StoredKeys::total_coins);
    // Only the exact text "yes" mutes; any other stored value leaves the sound on. The same goes
    // for the next line.
    isMusicMute = store.getString(StoredKeys::Music) == "yes";
    isSoundMute = store.getString(StoredKeys::Sound) == "yes";
}

void IngameGui::update() {
    const float dt = world().time().deltaTime;
    tick(hurricane(), dt);
    tick(sword(), dt);
    // Stops growing once game_ended() has set the flag, which happens before results() formats
    // this value for the player.
    if (!game_ended_bool) fight_seconds += dt;
}

GameManager* IngameGui::gameManager() const {
    return game_manager_script.get();
}

void IngameGui::make_controls_false() {
    show(controls, false);
}

void IngameGui::Remove_Ui_Buttons() {
    for (const engine::ObjectRef& b : UI_Buttons_Game)
        show(b, false);
}

void IngameGui::Make_Ui_Buttons_True() {
    for (const engine::ObjectRef& b : UI_Buttons_Game)
        show(b, true);
}

void IngameGui::set_items_gui_values(int power, int medic, int butt_kick) {
    // The totals are kept even when the labels below are missing, so the numbers do not depend on
    // the scene having them.
    total_power_packs = power;
    total_medic_packs = medic;
    total_Butt_Kicks = butt_kick;
    if (power_count) power_count->text = engine::shownNumber(world(), power);
    if (medi_kit_count) medi_kit_count->text = engine::shownNumber(world(), medic);
    if (Butt_Kick_Text) Butt_Kick_Text->text = engine::shownNumber(world(), butt_kick);
}

// --- Ads -----------------------------------------------------------------------------------

void IngameGui::Show_Banner() {
    ads::showBanner(world(), BannerPosition::Bottom, BannerType::SmartBanner);
}

void IngameGui::Hide_Banner() {
    ads::hideBanner(world());
}

void IngameGui::show_ad_without_date_checker(const std::string& network) {
    // The last argument is what separates this from the date-checked variant, which also passes no
    // network name. Pause and the results screen come through here with an empty name.
    ads::showInterstitial(world(), network, false);
}

void IngameGui::show_ad_with_date_checker() {
    ads::showInterstitial(world(), {}, true);
}

// --- Pause, help and the ways out -----------------------------------------------------------

void IngameGui::setJoystickInput(bool on) {
    if (!Joy_Stick) return;
    if (auto* handler = Joy_Stick->getComponent<Joy_Stick_Handler>())
        handler->Can_Use_Joystick = on;
}

void IngameGui::game_pause() {
    // A second press (Esc and the button in one frame) must not take the paused pace for the
    // one to come back to.
    if (paused_ || game_ended_bool) return;
    Show_Banner();
    show_ad_without_date_checker({});
    setJoystickInput(false);
    show(vocals_sound, false);
    // Must be read before the next line sets the scale to 0. A pause during slow motion at 0.3
    // saves 0.3, and resume_pressed() passes that on to decide the pace to return to.
    scale_before_pause_ = world().time().timeScale;
    world().time().timeScale = 0.0f;
    paused_ = true;
    hideControlsCard();
    show(pause_panel);
}

void IngameGui::hideControlsCard() {
    // The first-run controls card sits over everything; a screen the player opened wins.
    if (auto* card = world().findObjectOfType<ControlsHelpPanel>()) card->Hide();
}

void IngameGui::resume_pressed() {
    Hide_Banner();
    show(vocals_sound);
    // paused_ is tested here and cleared only afterwards, because the saved pace means something
    // only if game_pause() stored it. A resume without a pause simply sets the normal pace of 1.
    if (paused_) {
        world().time().timeScale = CamSlowMotionDelay::paceAfterPause(world(), scale_before_pause_);
    } else {
        world().time().timeScale = 1.0f;
    }
    paused_ = false;
    show(pause_panel, false);
    setJoystickInput(true);
}

bool IngameGui::isHelpOpen() const {
    // The panel's own active state is the only record of help being open, so there is no separate
    // flag to keep in step. A scene without the panel counts as closed.
    return help_panel && help_panel->activeSelf();
}

void IngameGui::open_help_panel() {
    if (isHelpOpen()) return;
    // Leaves scale_before_pause_ alone, so help opened over the pause panel does not overwrite the
    // pace that the pause saved.
    world().time().timeScale = 0.0f;
    hideControlsCard();
    show(help_panel);
}

void IngameGui::resume_help() {
    if (!isHelpOpen()) return;
    show(help_panel, false);
    // Opened from the pause panel, the game stays paused behind it.
    if (!paused_) world().time().timeScale = 1.0f;
}

void IngameGui::restart_btn_pressed() {
    show(loading_panel);
    if (loading_panel) loading_panel->sendMessage(SceneFlow::Op::start_loading_loaded);
}

void IngameGui::home_btn_pressed() {
    // A static, so the value outlives this scene. It is set before the loading message goes out.
    SceneFlow::coming_from_inner_scene = true;
    show(loading_panel);
    if (loading_panel)
        loading_panel->sendMessage(SceneFlow::Op::start_loading,
                                   std::string(SceneFlow::kMainMenuScene));
    // The button can be pressed while the game is paused, so the pace of 0 is lifted on the way
    // out.
    world().time().timeScale = 1.0f;
}

void IngameGui::next_btn_pressed() {
    SceneFlow::coming_from_inner_scene = true;
    // This field is the level to play, not the highest one unlocked; that goes through
    // get_level_no() and set_level_no() in results(). It is set before loading starts: after level
    // 4 the next scene reads 5.
    engine::SingleInstance<game_data>::instance(world()).level_no = level_no + 1;
    show(loading_panel);
    if (loading_panel)
        loading_panel->sendMessage(SceneFlow::Op::start_loading,
                                   std::string(SceneFlow::kLevelScene));
}

void IngameGui::clickSound() {
    // The sound component is expected on the main camera and is reached by message, so this code
    // needs no reference to it. Without a tagged camera the click is silent.
    if (engine::SceneObject* camera = world().findWithTag(engine::Camera::kMainCameraTag))
        camera->sendMessage(playFX::Op::Click);
}

void IngameGui::more_game_pressed() {
    // Comes before the link test so the button answers with a sound even when there is nothing to
    // open.
    clickSound();
    if (more_games_link.empty()) {
        engine::Log::info("IngameGui: no more-games link set");
        return;
    }
    world().system<engine::Web>().openLink(more_games_link);
}

// --- Notices and small panels --------------------------------------------------------------

void IngameGui::ok_pressed_doubled() {
    show(doubled_panel, false);
}

void IngameGui::rank_reward_show_back() {
    show(rank_reward_show_panel, false);
}

void IngameGui::open_nec() {
    show(nec_panel);
}

void IngameGui::DeactiveIngamePanel() {
    show(ingame_panel, false);
}

void IngameGui::setActiveIngamePanel() {
    show(ingame_panel);
}

void IngameGui::bindOperations(engine::Operations<IngameGui>& ops) {
    // The first four names are declared by GameManager and LevelMessages, whose senders use them;
    // the others come from Op. A new operation needs its name declared and a line here, or it
    // cannot be reached by name.
    ops.bind<&IngameGui::game_ended>(GameManager::kGameEnded);
    ops.bind<&IngameGui::make_controls_false>(GameManager::kMakeControlsFalse);
    ops.bind<&IngameGui::Remove_Ui_Buttons>(LevelMessages::Remove_Ui_Buttons);
    ops.bind<&IngameGui::Make_Ui_Buttons_True>(LevelMessages::Make_Ui_Buttons_True);
    ops.bind<&IngameGui::reward_video_add_coins>(Op::reward_video_add_coins);
    ops.bind<&IngameGui::Show_Banner>(Op::Show_Banner);
    ops.bind<&IngameGui::Hide_Banner>(Op::Hide_Banner);
    ops.bind<&IngameGui::show_ad_without_date_checker>(Op::show_ad_without_date_checker);
    ops.bind<&IngameGui::show_ad_with_date_checker>(Op::show_ad_with_date_checker);
    ops.bind<&IngameGui::game_pause>(Op::game_pause);
    ops.bind<&IngameGui::resume_pressed>(Op::resume_pressed);
    ops.bind<&IngameGui::open_help_panel>(Op::open_help_panel);
    ops.bind<&IngameGui::resume_help>(Op::resume_help);
    ops.bind<&IngameGui::restart_btn_pressed>(Op::restart_btn_pressed);
    ops.bind<&IngameGui::home_btn_pressed>(Op::home_btn_pressed);
    ops.bind<&IngameGui::next_btn_pressed>(Op::next_btn_pressed);
    ops.bind<&IngameGui::more_game_pressed>(Op::more_game_pressed);
    ops.bind<&IngameGui::oprn_rate_check>(Op::oprn_rate_check);
    ops.bind<&IngameGui::yes_or_no>(Op::yes_or_no);
    ops.bind<&IngameGui::check_is_heyzap_avail>(Op::check_is_heyzap_avail);
    ops.bind<&IngameGui::rate_us_pressed>(Op::rate_us_pressed);
    ops.bind<&IngameGui::rate_us_clossed>(Op::rate_us_clossed);
    ops.bind<&IngameGui::simple_rate_us>(Op::simple_rate_us);
    ops.bind<&IngameGui::share_game>(Op::share_game);
    ops.bind<&IngameGui::share_add_coins>(Op::share_add_coins);
    ops.bind<&IngameGui::share_close_btn>(Op::share_close_btn);
    ops.bind<&IngameGui::ok_pressed_share_added_coins>(Op::ok_pressed_share_added_coins);
    ops.bind<&IngameGui::simple_share>(Op::simple_share);
    ops.bind<&IngameGui::ok_pressed_doubled>(Op::ok_pressed_doubled);
    ops.bind<&IngameGui::rank_reward_show_back>(Op::rank_reward_show_back);
    ops.bind<&IngameGui::open_nec>(Op::open_nec);
    ops.bind<&IngameGui::DeactiveIngamePanel>(Op::DeactiveIngamePanel);
    ops.bind<&IngameGui::setActiveIngamePanel>(Op::setActiveIngamePanel);
    ops.bind<&IngameGui::Refresh_Hurricane>(Op::Refresh_Hurricane);
    ops.bind<&IngameGui::Refresh_Sword>(Op::Refresh_Sword);
    ops.bind<&IngameGui::music_clicked>(Op::music_clicked);
    ops.bind<&IngameGui::sound_clicked>(Op::sound_clicked);
    ops.bind<&IngameGui::ShowBossHealthBar>(Op::ShowBossHealthBar);
    ops.bind<&IngameGui::UpdateBossHealthBar>(Op::UpdateBossHealthBar);
    ops.bind<&IngameGui::HideOnDestroy>(Op::HideOnDestroy);
    ops.bind<&IngameGui::display_bullets>(Op::display_bullets);
    ops.bind<&IngameGui::reload_btn_active>(Op::reload_btn_active);
    ops.bind<&IngameGui::reload_btn_pressed>(Op::reload_btn_pressed);
    ops.bind<&IngameGui::check_for_rank>(Op::check_for_rank);
    // Fields are looked up by the quoted text, so renaming a member must leave that text as it is.
    // Note that paused_ is published without its underscore.
    ops.field<&IngameGui::level_coins>("level_coins");
    ops.field<&IngameGui::total_coins>("total_coins");
    ops.field<&IngameGui::enemies_killed>("enemies_killed");
    ops.field<&IngameGui::game_status>("game_status");
    ops.field<&IngameGui::game_ended_bool>("game_ended_bool");
    ops.field<&IngameGui::paused_>("paused");
}
