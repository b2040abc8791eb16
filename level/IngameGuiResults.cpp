// The end of a level: what a win pays, the rate and share prompts of the results screen, the
// reward video's doubling and the rank-up step.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/net/Web.h"
#include "engine/storage/Settings.h"
#include "engine/text/ShownNumbers.h"
#include "level/CountUpText.h"
#include "level/GameManager.h"
#include "level/IngameGui.h"
#include "level/store_item_controller.h"
#include "progression/StoredKeys.h"
#include "progression/game_data.h"

namespace {

// Lives in this file's unnamed namespace, so it does not clash with the helper of the same name in
// IngameGui.cpp.
void show(const engine::ObjectRef& o, bool on = true) {
    if (o) o->setActive(on);
}

constexpr int kLevelWithPowerBonus = 9;
constexpr int kPowerBonus = 3;
constexpr int kHighestRank = 30;  // keeps the rank threshold a finite number

std::string minutesAndSeconds(float seconds) {
    // Negative times become 0 and fractions are dropped: 125.7 gives "02:05". Minutes do not roll
    // over into hours, so 3725 seconds gives "62:05".
    const int whole = static_cast<int>(std::floor(std::max(0.0f, seconds)));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
    return text;
}

float rankThreshold(int rank) {
    // Points needed to leave a rank, doubling each time: 8 for rank 1, 16 for rank 2, 32 for rank
    // 3. Beyond the clamp the threshold stops growing.
    return std::ldexp(8.0f, std::clamp(rank, -kHighestRank, kHighestRank) - 1);
}

}  // namespace

void IngameGui::showCount(const engine::Ref<engine::Label>& label, int value) {
    if (!label) return;
    // A label with a CountUpText gets only the target number, and its text is left to that
    // component; a plain label is written directly.
    if (auto* counter = label->object().getComponent<CountUpText>()) {
        counter->setTarget(value);
        return;
    }
    label->text = engine::shownNumber(world(), value);
}

void IngameGui::game_ended(bool status) {
    show(vocals_sound, false);
    // Set for a loss as well as a win. It stops the fight clock and makes game_pause() refuse, so
    // the pause panel cannot open over the end screen.
    game_ended_bool = true;
    game_status = status;
    if (!status) {
        show(level_fail_panel);
        return;
    }
    results();
}

// The order matters: rewards are worked out and stored first, then the panels are filled from
// them, and check_for_rank() comes last because its routine reads the stored rank points.
void IngameGui::results() {
    engine::SettingsStore& store = engine::settings(world());
    game_data& selection = engine::SingleInstance<game_data>::instance(world());
    if (store.getInt(StoredKeys::first_time) == 0) store.setInt(StoredKeys::first_time, 1);
    total_coins = store.getInt(StoredKeys::total_coins);
    enemies_killed = GameManager::total_enemies_killed;

    // With time_remain at 0, as awake() leaves it, the comparison fails for a kill count of 0 or
    // more and the bonus is 6.
    const int bonus = time_remain / 10.0f > static_cast<float>(enemies_killed) ? 3 : 6;
    level_coins += engine::Random::range(5, 10) + bonus;

    const int unlocked = selection.get_level_no();
    // Uses the unlocked level as it stood before this win. Starting from 0 points, a win with
    // level 1 unlocked gives 0 + 2 + 2 = 4, and the next with level 2 unlocked gives 4 + 4 + 2 =
    // 10.
    level_rank_reward = store.getInt(StoredKeys::rank_value) + 2 * unlocked + 2;
    store.setInt(StoredKeys::rank_value, level_rank_reward);

    // True only when the player has won the furthest level open to them; replaying an earlier one
    // keeps the random pay and unlocks nothing.
    if (level_no >= unlocked) {
        if (unlocked == kLevelWithPowerBonus) {
            store.setInt(StoredKeys::Intant_Power_Kill,
                         store.getInt(StoredKeys::Intant_Power_Kill) + kPowerBonus);
            // Called after the new count is in the store, so the controller does not work from the
            // old one.
            if (store_controller) store_controller->calculate_variable_values();
        }
        // Replaces the random pay instead of adding to it: a first win of level 3 pays 5 * 3 + 15
        // = 30.
        level_coins = 5 * level_no + 15;
        selection.set_level_no(unlocked + 1);
    }
    total_coins += level_coins;
    store.setInt(StoredKeys::total_coins, total_coins);

    show(ingame_panel, false);
    show(pause_panel, false);
    show(level_success_panel);
    showCount(game_end_total_coins, level_coins);
    if (game_end_total_time)
        game_end_total_time->text = engine::shownDigits(world(), minutesAndSeconds(fight_seconds));
    if (game_end_enemies_killed)
        game_end_enemies_killed->text = engine::shownNumber(world(), enemies_killed);
    // The rank the player holds; the rank-up step raises it when the points reach the next.
    if (rank_number)
        rank_number->text = engine::shownNumber(world(), store.getInt(StoredKeys::current_rank, 1));

    oprn_rate_check();
    // Whatever pace the fight ended at, the results screen runs at normal speed.
    world().time().timeScale = 1.0f;
    Show_Banner();
    show_ad_without_date_checker({});
    check_for_rank();
}

void IngameGui::reward_video_add_coins() {
    engine::SettingsStore& store = engine::settings(world());
    // The win has already been paid into the stored total, so adding the same amount once more
    // doubles it. After a pay of 30, another 30 goes in and the label shows 60.
    store.setInt(StoredKeys::total_coins, store.getInt(StoredKeys::total_coins) + level_coins);
    show(doubled_panel);
    level_coins *= 2;
    if (double_coins_text) double_coins_text->text = engine::shownNumber(world(), level_coins);
    showCount(game_end_total_coins, level_coins);
}

// --- Rate prompt ---------------------------------------------------------------------------

void IngameGui::oprn_rate_check() {
    // The stored answer decides: -1 asks the question, 1 skips it and goes straight to the rate
    // panel check, and any other value, including the 0 saved for a "no", shows nothing.
    switch (engine::settings(world()).getInt(StoredKeys::yes_no_rate_us)) {
        case -1:
            show(rate_us_check_panel);
            break;
        case 1:
            check_is_heyzap_avail();
            break;
        default:
            break;
    }
}

void IngameGui::yes_or_no(int answer) {
    engine::SettingsStore& store = engine::settings(world());
    // Answers other than 1 and 0 store nothing and leave the panel open.
    if (answer == 1) {
        show(rate_us_check_panel, false);
        store.setInt(StoredKeys::yes_no_rate_us, 1);
        check_is_heyzap_avail();
    } else if (answer == 0) {
        show(rate_us_check_panel, false);
        store.setInt(StoredKeys::yes_no_rate_us, 0);
        // The icon sets itself up each time it is enabled: it turns into the more-games one.
        if (rate_us_check && rate_us_check->activeSelf()) {
            rate_us_check->setActive(false);
            rate_us_check->setActive(true);
        }
    }
}

void IngameGui::check_is_heyzap_avail() {
    const bool rated = engine::settings(world()).getInt(StoredKeys::rate_us_pressed, 0) != 0;
    const int level = engine::SingleInstance<game_data>::instance(world()).level_no;
    // The rate panel comes up only on even levels and only until its button has been pressed once:
    // level 4 shows it, level 5 hides it.
    if (!rated && level % 2 == 0) {
        show(rate_us_panel);
    } else {
        show(rate_us_panel, false);
        show(share_us_panel, false);
    }
}

void IngameGui::rate_us_pressed() {
    // The press itself counts as having rated, whether or not a link is set to open.
    engine::settings(world()).setInt(StoredKeys::rate_us_pressed, 1);
    simple_rate_us();
    show(rate_us_panel, false);
}

void IngameGui::rate_us_clossed() {
    show(rate_us_panel, false);
}

void IngameGui::simple_rate_us() {
    if (rating_link.empty()) {
        engine::Log::info("IngameGui: no rating link set");
        return;
    }
    world().system<engine::Web>().openLink(rating_link);
}

// --- Share reward --------------------------------------------------------------------------

void IngameGui::share_game() {
    engine::settings(world()).setInt(StoredKeys::share_us_propmt, 1);
    simple_share();
    share_add_coins();
    show(share_us_panel, false);
    show(share_added_coins);
}

void IngameGui::simple_share() {
    // The system share sheet exists on Android only; elsewhere the reward is all there is.
}

void IngameGui::share_add_coins() {
    engine::SettingsStore& store = engine::settings(world());
    store.setInt(StoredKeys::total_coins, store.getInt(StoredKeys::total_coins) + kShareCoins);
    // The bonus joins the level's coins so the results label includes it: 30 becomes 130. A later
    // doubling therefore covers it too.
    level_coins += kShareCoins;
    showCount(game_end_total_coins, level_coins);
}

void IngameGui::share_close_btn() {
    show(share_us_panel, false);
}

void IngameGui::ok_pressed_share_added_coins() {
    show(share_us_panel, false);
    show(share_added_coins, false);
}

// --- Rank ----------------------------------------------------------------------------------

void IngameGui::check_for_rank() {
    // Ends a step that is still waiting, so two calls close together cannot each raise the rank.
    stopRoutine(kRankRoutine);
    startRoutine(kRankRoutine, rankStep());
}

engine::Routine IngameGui::rankStep() {
    // Real time: the step belongs to the results screen, whatever the pace behind it.
    co_await engine::waitRealSeconds(kRankStepDelay);
    engine::SettingsStore& store = engine::settings(world());
    const int rankPoints = store.getInt(StoredKeys::rank_value);
    int rank = store.getInt(StoredKeys::current_rank, 1);
    float threshold = rankThreshold(rank);
    // Raises the rank by one at most per run, however many points there are. At rank 1 with 10
    // points, 8 is reached and the rank becomes 2.
    if (threshold <= static_cast<float>(rankPoints)) {
        ++rank;
        store.setInt(StoredKeys::current_rank, rank);
        if (rank_number) rank_number->text = engine::shownNumber(world(), rank);
        // Worked out again so the progress below is measured towards the next rank, not the one
        // just reached.
        threshold = rankThreshold(rank);
        rank_went_up_ = true;
        show(rank_reward_show_panel);
    }
    // The first win leaves 4 points, exactly half of the threshold of 8, for which the formula
    // below would give 0; a half-full value is stored instead.
    if (level_no == 1 && rankPoints == 4) {
        store.setFloat(StoredKeys::percentage, 0.5f);
    } else {
        // Half a threshold is the threshold of the rank before, so the result is the share of the
        // way from one to the next. At rank 2 with 10 points: threshold 16, half 8, and 2 / 8 =
        // 0.25.
        const float half = threshold / 2.0f;
        store.setFloat(StoredKeys::percentage,
                       std::fabs(static_cast<float>(rankPoints) - half) / half);
    }
}
