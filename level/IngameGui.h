#pragma once
// The level's screen controller, on the GUI object tagged "ingamegui" beside the level
// controller. It owns the level's panels (controls, pause, help, fail, success, the rate and
// share prompts and their notices), turns a won level into coins, rank points and the next
// level unlocked, pays the share and reward-video bonuses, shows the consumable counters and
// the cool-down overlays of the two power buttons, and hides the fight buttons while the
// combat code runs a scripted move.
//
// Time scale: 0 while paused and while the help panel is open; resuming gives back the pace
// the game would have now (a slow motion that ran out during the pause is over).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class GameManager;
class store_item_controller;

class IngameGui : public engine::Component {
    KE_COMPONENT(IngameGui, engine::Component)

  public:
    // Operations reached by name (messages, buttons, delayed calls). "game_ended" and
    // "make_controls_false" are bound through the level controller's declarations, the fight
    // buttons' two through LevelMessages (the fighter and the enemies send them).
    struct Op {
        KE_NAME(reward_video_add_coins);
        KE_NAME(Show_Banner);
        KE_NAME(Hide_Banner);
        KE_NAME(show_ad_without_date_checker);
        KE_NAME(show_ad_with_date_checker);
        KE_NAME(game_pause);
        KE_NAME(resume_pressed);
        KE_NAME(open_help_panel);
        KE_NAME(resume_help);
        KE_NAME(restart_btn_pressed);
        KE_NAME(home_btn_pressed);
        KE_NAME(next_btn_pressed);
        KE_NAME(more_game_pressed);
        KE_NAME(oprn_rate_check);
        KE_NAME(yes_or_no);
        KE_NAME(check_is_heyzap_avail);
        KE_NAME(rate_us_pressed);
        KE_NAME(rate_us_clossed);
        KE_NAME(simple_rate_us);
        KE_NAME(share_game);
        KE_NAME(share_add_coins);
        KE_NAME(share_close_btn);
        KE_NAME(ok_pressed_share_added_coins);
        KE_NAME(simple_share);
        KE_NAME(ok_pressed_doubled);
        KE_NAME(rank_reward_show_back);
        KE_NAME(open_nec);
        KE_NAME(DeactiveIngamePanel);
        KE_NAME(setActiveIngamePanel);
        KE_NAME(Refresh_Hurricane);
        KE_NAME(Refresh_Sword);
        KE_NAME(music_clicked);
        KE_NAME(sound_clicked);
        KE_NAME(ShowBossHealthBar);
        KE_NAME(UpdateBossHealthBar);
        KE_NAME(HideOnDestroy);
        KE_NAME(display_bullets);
        KE_NAME(reload_btn_active);
        KE_NAME(reload_btn_pressed);
        KE_NAME(check_for_rank);
    };
    static void bindOperations(engine::Operations<IngameGui>& ops);

    // What it sends or finds elsewhere.
    static constexpr const char* kTag = "ingamegui";
    static constexpr const char* kStoreControllerTag = "store_item_controller";
    static constexpr const char* kTimeControllerTag = "Time_Controller";
    static constexpr const char* kSwordTimeControllerTag = "Time_Controller_sword";
    static constexpr const char* kRankRoutine = "check_for_rank";
    static constexpr float kRankStepDelay = 0.4f;
    static constexpr float kBossBarHideDelay = 2.0f;
    static constexpr int kShareCoins = 100;

    // Panels and widgets (scene data).
    engine::ObjectRef ingame_panel, pause_panel, help_panel, level_fail_panel, level_success_panel,
        loading_panel, rate_us_check_panel, rate_us_panel, share_us_panel, share_added_coins,
        doubled_panel, nec_panel, controls, rank_reward_show_panel, BossHealthBar;
    engine::Ref<engine::Image> boss_image_bar_to_fill;
    engine::ObjectRef vocals_sound, Joy_Stick, Joy_stick, Joy_stick_handle, reload_btn;
    std::vector<engine::ObjectRef> UI_Buttons_Game;  // the fight buttons
    engine::Ref<engine::Label> power_count, medi_kit_count, Butt_Kick_Text, game_end_total_coins,
        game_end_total_time, game_end_enemies_killed, double_coins_text, bullets, rank_number;
    engine::Ref<engine::Image> Hurricane_Refresh_Content, Sword_Refresh_Content;
    // Held for the fighter and the powers, which switch between them.
    engine::ObjectRef MAinCamera, SecondCamera, Second_Cams_Left, SecondCams_Right, OtherCamera,
        Hit_Button, dEFEND_bTN, JoyStick_Obj_Outer, btns, SwapController, intant_power_go;
    // The pause button: Esc on a desktop presses it.
    engine::ObjectRef pause_button;
    // The menu's rate-us icon, when the scene has one: set up again once the player said no.
    engine::ObjectRef rate_us_check;
    // Links the rate and more-games buttons open.
    std::string rating_link;
    std::string more_games_link;

    // Working fields.
    int level_no = 1;
    int total_coins = 0;
    int level_coins = 0;
    int enemies_killed = 0;
    int level_rank_reward = 0;
    bool game_status = false;  // true = won
    bool game_ended_bool = false;
    // The level time the coin rule reads; nothing advances it (see fight_seconds).
    float time_remain = 0.0f;
    // Game seconds from the first unpaused frame to the end: the time the results show.
    float fight_seconds = 0.0f;
    int total_power_packs = 0;
    int total_medic_packs = 0;
    int total_Butt_Kicks = 0;
    float waitTime_For_Hurricane = 7.0f;
    float waitTime_For_Sword = 12.0f;
    bool is_Waiting_For_Hurricane = false, once_Hurricane = false;
    float time_Remaining_Hurricane = 0.0f;
    bool is_Waiting_For_Sword = false, once_Sword = false;
    float time_Remaining_Sword = 0.0f;
    bool isMusicMute = false;
    bool isSoundMute = false;

    void awake() override;
    void start() override;
    void update() override;

    // Level end and results.
    void game_ended(bool status);
    void make_controls_false();
    void Remove_Ui_Buttons();
    void Make_Ui_Buttons_True();
    void set_items_gui_values(int power, int medic, int butt_kick);
    void reward_video_add_coins();

    // Ads.
    void Show_Banner();
    void Hide_Banner();
    void show_ad_without_date_checker(const std::string& network);
    void show_ad_with_date_checker();

    // Pause, help and the ways out.
    void game_pause();
    void resume_pressed();
    void open_help_panel();
    void resume_help();
    void restart_btn_pressed();
    void home_btn_pressed();
    void next_btn_pressed();
    void more_game_pressed();
    bool isPaused() const { return paused_; }
    bool isHelpOpen() const;

    // Rate prompt.
    void oprn_rate_check();
    void yes_or_no(int answer);
    void check_is_heyzap_avail();
    void rate_us_pressed();
    void rate_us_clossed();
    void simple_rate_us();

    // Share reward.
    void share_game();
    void simple_share();
    void share_add_coins();
    void share_close_btn();
    void ok_pressed_share_added_coins();

    // Notices and small panels.
    void ok_pressed_doubled();
    void rank_reward_show_back();
    void open_nec();
    void DeactiveIngamePanel();
    void setActiveIngamePanel();

    // Power cool-downs, audio switches, boss bar, ammunition.
    void Refresh_Hurricane();
    void Refresh_Sword();
    void music_clicked(std::shared_ptr<engine::SceneObject> button);
    void sound_clicked(std::shared_ptr<engine::SceneObject> button);
    void ShowBossHealthBar();
    void UpdateBossHealthBar(float fraction);
    void HideOnDestroy();
    void display_bullets(int n);
    void reload_btn_active();
    void reload_btn_pressed();

    // The rank-up step, started when the success panel comes up.
    void check_for_rank();
    // The rank after the step; raised to the next one at most once per level.
    bool rankWentUp() const { return rank_went_up_; }

  private:
    void results();
    void showCount(const engine::Ref<engine::Label>& label, int value);
    void clickSound();
    void hideControlsCard();
    void setJoystickInput(bool on);
    void setJoystickImagesTakeTouches(bool on);
    engine::Routine rankStep();
    struct CoolDown {
        engine::Ref<engine::Image>* overlay;
        float* length;
        bool* waiting;
        bool* once;
        float* remaining;
        const char* timeControllerTag;
    };
    CoolDown hurricane();
    CoolDown sword();
    void refresh(const CoolDown& c);
    void tick(const CoolDown& c, float dt);

    GameManager* gameManager() const;
    engine::Ref<GameManager> game_manager_script;
    engine::Ref<store_item_controller> store_controller;
    bool paused_ = false;
    float scale_before_pause_ = 1.0f;
    bool fight_clock_running_ = false;
    bool rank_went_up_ = false;
};
