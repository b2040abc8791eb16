/*
 * Turns a fixed table of action and key pairs into keyboard controls, in table order.
 */
#include "game/scenes/KeyboardControls.h"

#include <utility>

std::vector<InputControl> desktopKeyboardControls() {
    // An action with two keys takes two rows, so Left yields one control for left and another for
    // a. Action names differ by case: GrabCombo is on i, GRABCOMBO on p.
    const std::pair<const char*, const char*> keys[] = {
        {"Left", "left"},      {"Left", "a"},      {"Right", "right"}, {"Right", "d"},
        {"Up", "up"},          {"Up", "w"},        {"Down", "down"},   {"Down", "s"},
        {"Punch", "j"},        {"Kick", "k"},      {"Defend", "l"},    {"Jump", "space"},
        {"AllinOne", "u"},     {"GrabCombo", "i"}, {"MAGICKICK", "o"}, {"GRABCOMBO", "p"},
        {"Run", "left shift"}, {"runpunch", "h"},  {"runKick1", "n"},  {"SpawnEnemies", "e"},
    };
    std::vector<InputControl> out;
    for (const auto& [action, key] : keys)
        out.push_back(InputControl{action, INPUTTYPE::KEYBOARD, key});
    return out;
}
