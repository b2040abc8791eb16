#pragma once
// The main menu scene's controller: which panel shows (language, main, settings, fighter
// selection, level selection, the not-enough-coins notice, the rate, share and exit prompts),
// the audio switches, the links and the exit flow, which asks once per visit whether the
// player likes the game before it really quits.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "menus/MenuLinks.h"
#include "progression/LevelMission.h"
#include "progression/SceneFlow.h"

class main_menu_1 : public engine::Component {
    KE_COMPONENT(main_menu_1, engine::Component)

  public:
    struct Op {
        KE_NAME(language_selection_panel);
        KE_NAME(language_change);
        KE_NAME(play_btn_presssed);
        KE_NAME(play_btn_presssed_G3);
        KE_NAME(open_character_selection);
        KE_NAME(back_pressed_character);
        KE_NAME(level_btn_pressed);
        KE_NAME(back_of_level_selection_pressed);
        KE_NAME(play_btn_level);
        KE_NAME(setting_btn_pressed);
        KE_NAME(back_of_settings_panel);
        KE_NAME(music_clicked);
        KE_NAME(sound_clicked);
        KE_NAME(nec_open);
        KE_NAME(show_pop_up);
        KE_NAME(exit);
        KE_NAME(exit_rate);
        KE_NAME(yes_or_no);
        KE_NAME(rate_us_main_menu);
        KE_NAME(close_btn_rate_us);
        KE_NAME(close_btn_share_us);
        KE_NAME(close_share_btn);
        KE_NAME(more_game_pressed);
        KE_NAME(more_game_pressed_1);
        KE_NAME(privacy_link);
        KE_NAME(simple_share);
        KE_NAME(show_ad_with_date_checker);
        KE_NAME(show_ad_without_date_checker);
        KE_NAME(continue_main_menu_title_pressed);
    };
    static void bindOperations(engine::Operations<main_menu_1>& ops);

    // Tag of the selection scene's fighters, hidden when the fighter panel closes.
    static constexpr const char* kCharactersTag = "characters";

    // Set by the level's home and next buttons: the menu opens on level selection. Never
    // cleared during a run.
    static inline bool& coming_from_inner_scene = SceneFlow::coming_from_inner_scene;
    // The mission the level list shows (LevelMission, which the list reads).
    static inline int& mission_no = LevelMission::mission_no;

    void awake() override;
    void start() override;

    void language_selection_panel(int lang_id);
    void language_change();
    void play_btn_presssed();
    void play_btn_presssed_G3() { open_character_selection(); }
    void open_character_selection();
    void back_pressed_character();
    void level_btn_pressed(int level_no_pressed);
    void back_of_level_selection_pressed();
    void play_btn_level();
    void setting_btn_pressed();
    void back_of_settings_panel();
    void music_clicked(std::shared_ptr<engine::SceneObject> button);
    void sound_clicked(std::shared_ptr<engine::SceneObject> button);
    void nec_open();
    void show_pop_up();
    void exit();
    void exit_rate() { exit(); }
    void yes_or_no(int temp);
    void rate_us_main_menu();
    void close_btn_rate_us();
    void close_btn_share_us();
    void close_share_btn();
    void more_game_pressed();
    void more_game_pressed_1();
    void privacy_link();
    void simple_share();
    void show_ad_with_date_checker();
    void show_ad_without_date_checker();
    void continue_main_menu_title_pressed();

    bool isMusicMute = false;
    bool isSoundMute = false;
    bool once = false;  // the exit question was shown during this visit
    engine::ObjectRef main_menu_panel, setting_menu_panel, level_selection_panel,
        character_selection, rate_us_panel, loading_panel, nec_panel, want_to_rate, share_panel,
        languages_panel;
    MenuLinks links;

  private:
    void click();
    void startLevelScene();
    void quit();

    engine::ObjectRef ads_obj;
};
