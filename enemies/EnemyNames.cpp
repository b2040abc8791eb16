/*
 * Cuts a text into pieces at its line ends and picks one at random, drawing again when the piece
 * is empty.
 */
#include "enemies/EnemyNames.h"

#include "engine/core/Random.h"

std::vector<std::string> splitNameLines(std::string_view text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // Running one past the end closes the last piece: "a\r\nb" gives "a", "", "b", and an empty
    // text gives one empty piece.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n' || text[i] == '\r') {
            pieces.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return pieces;
}

std::string drawEnemyName(const std::vector<std::string>& pieces) {
    if (pieces.empty()) return "";
    std::string name;
    for (int draw = 0; draw < 100 && name.empty(); ++draw)
        name = pieces[static_cast<std::size_t>(
            engine::Random::range(0, static_cast<int>(pieces.size())))];
    return name;
}
