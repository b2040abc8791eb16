/*
 * Shows the seconds left until a deadline. Start_Work() sets the deadline and the running flag,
 * and update() rewrites the label from the clock until the deadline passes, then empties it and
 * stops.
 */
#include "level/PowerCountdown.h"

#include <cmath>
#include <cstdio>

#include "engine/core/World.h"
#include "engine/text/ShownNumbers.h"

void PowerCountdown::bindOperations(engine::Operations<PowerCountdown>& ops) {
    ops.bind<&PowerCountdown::Start_Work>(Op::Start_Work);
}

float PowerCountdown::now() const {
    return static_cast<float>(world().time().time);
}

void PowerCountdown::writeLabel(const std::string& text) {
    // Assigns only on a change, since update() calls this each frame with mostly the same text.
    if (Hurricane_Time && Hurricane_Time->text != text) Hurricane_Time->text = text;
}

void PowerCountdown::start() {
    writeLabel("");
    do_it = false;
    init_time = now();
    end_time = now() + total_time;
    time_change_at = total_time - 1.0f;
    temp_time = total_time;
    started_ = true;
}

void PowerCountdown::onEnable() {
    // Coming back after being switched off picks the count up with what it had left.
    if (!started_) return;
    init_time = now();
    end_time = now() + temp_time;
    time_change_at = temp_time - 1.0f;
}

void PowerCountdown::Start_Work() {
    temp_time = runLength;
    time_change_at = runLength - 1.0f;
    init_time = now();
    end_time = now() + temp_time;
    do_it = true;
}

void PowerCountdown::update() {
    if (!do_it) return;
    // total_time is reused for the seconds left. With end_time 17 and the clock at 14.6 it becomes
    // 2.4 and the label reads 2; 3.5 would read 4.
    total_time = end_time - now();
    time_change_at -= 1.0f;
    if (total_time <= 0.0f) {
        writeLabel("");
        do_it = false;
        return;
    }
    // std::nearbyint rounds halves to the even neighbour.
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(std::nearbyint(total_time)));
    writeLabel(engine::shownDigits(world(), text));
}
