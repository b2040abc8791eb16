#pragma once
// The street names enemies go by, drawn from a text of one name per line.
#include <string>
#include <string_view>
#include <vector>

// Splits at every line feed and carriage return; the empty pieces between a "\r\n" pair and
// around blank lines stay in the list, so a drawn piece may be empty.
std::vector<std::string> splitNameLines(std::string_view text);

// Draws uniformly until a non-empty piece comes up or 100 draws were made; the last piece
// drawn is the answer ("" for an empty list).
std::string drawEnemyName(const std::vector<std::string>& pieces);
