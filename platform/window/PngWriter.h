#pragma once
// Writes RGBA pictures (rows from the top) as PNG files: screenshots and test pictures.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// False, with a log line, when the picture is malformed or the file cannot be written.
bool writePng(const std::string& path, int width, int height,
              const std::vector<std::uint8_t>& rgba);

}  // namespace platform
