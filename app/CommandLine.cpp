/*
 * Turns the program's argument strings into a CommandLine, checking numbers and sizes before they
 * are stored. parseCommandLine walks the list once from left to right; an option that takes a
 * value moves the index past it, so the loop itself meets only option names. The first problem
 * ends the walk with a message in the result's error. The options read up to then stay filled in,
 * so a caller has to look at error before using them. No option is acted on here.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

#include "localization/LanguageNumber.h"

namespace {
// Reads the whole text as one number or fails. from_chars skips no leading blanks and takes no
// plus sign, and comparing its end pointer with the end of the text refuses a tail: "30" passes,
// "30x" stops at the x and fails. Empty text and a value too large for T come back as an error
// code, and an unsigned T refuses a minus sign as well.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}
}  // namespace

const char* usageText() {
    return "usage: kestrava [options]\n"
           "  --headless          run without a window, sound card or network\n"
           "  --scene NAME        start in this scene (default: the start-up scene)\n"
           "  --scenario FILE     play a scripted run; exit 0 when all checks hold,\n"
           "                      1 when one fails, 2 when the file is malformed\n"
           "  --level N           play level N (in the level scene unless --scene says)\n"
           "  --seed N            make the run repeatable\n"
           "  --seconds T         stop after T game seconds\n"
           "  --frames N          stop after N frames\n"
           "  --autoplay          the built-in player drives the fighter\n"
           "  --enemies N         enemies for the autoplay to fight\n"
           "  --language N        start with language N (0 none, 1 English ... 9 Japanese)\n"
           "  --screenshot FILE   write a PNG of the last frame\n"
           "  --press KEY@FRAME   press a key through the window's events at that frame\n"
           "  --window WxH        open the window at this size (default 1280x720)\n"
           "  --data-dir DIR      keep saved settings in DIR\n"
           "  --print-digest      print the final state digest\n"
           "  --unpaced           step even 1/60 s frames as fast as they draw (benchmarks)\n"
           "  --print-fps         print \"fps F draws D\" last: frames per second after the\n"
           "                      first second, and draw calls per frame\n"
           "  --help              this text\n";
}

// An option given twice keeps its last value, except --press, which adds an entry each time.
// --help does not end the walk, so a bad option after it still sets error.
CommandLineResult parseCommandLine(const std::vector<std::string>& args) {
    CommandLineResult r;
    CommandLine& o = r.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the current one and advances i with it. A value that starts
        // with a dash is taken as it stands, so "--level -1" gets as far as the range check. At
        // the end of the list the error is already set here, and the caller only has to return r.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                r.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--print-digest") {
            o.printDigest = true;
        } else if (a == "--unpaced") {
            o.unpaced = true;
        } else if (a == "--print-fps") {
            o.printFps = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--scene") {
            if (!value(v)) return r;
            o.scene = v;
        } else if (a == "--scenario") {
            if (!value(v)) return r;
            if (v.empty()) {
                r.error = "--scenario needs a file, got an empty name";
                return r;
            }
            o.scenario = v;
        } else if (a == "--data-dir") {
            if (!value(v)) return r;
            // An empty name would quietly keep the settings in the current folder.
            if (v.empty()) {
                r.error = "--data-dir needs a folder, got an empty name";
                return r;
            }
            o.dataDir = v;
        } else if (a == "--screenshot") {
            if (!value(v)) return r;
            o.screenshot = v;
        } else if (a == "--press") {
            if (!value(v)) return r;
            // The last @ splits the value: "j@30" gives the key "j" and frame 30. A position of 0
            // would mean an empty key name, so it is refused; whether the key exists is not
            // checked here.
            const auto at = v.rfind('@');
            int frame = 0;
            if (at == std::string::npos || at == 0 || !parseNumber(v.substr(at + 1), frame) ||
                frame < 0) {
                r.error = "--press needs KEY@FRAME, got " + v;
                return r;
            }
            o.presses.push_back({v.substr(0, at), frame});
        } else if (a == "--seed") {
            std::uint64_t n = 0;
            if (!value(v)) return r;
            if (!parseNumber(v, n)) {
                r.error = "--seed needs a whole number, got " + v;
                return r;
            }
            o.seed = n;
        } else if (a == "--seconds") {
            float t = 0;
            if (!value(v)) return r;
            // from_chars also reads "inf" and "nan". Both range comparisons are false for a NaN,
            // so without isfinite it would be stored as a run length.
            if (!parseNumber(v, t) || !std::isfinite(t) || t < 0) {
                r.error = "--seconds needs a number of seconds, got " + v;
                return r;
            }
            // The bound also keeps the frame limit of a headless run inside an int: 86400 * 60 *
            // 20 + 60 is 103,680,060.
            if (t > kLongestRunSeconds) {
                r.error = "--seconds is at most " + std::to_string(int(kLongestRunSeconds)) +
                          " (a day of game time), got " + v;
                return r;
            }
            o.seconds = t;
        } else if (a == "--language") {
            int n = 0;
            if (!value(v)) return r;
            // 0 is a choice of its own and is stored; leaving the option out keeps the optional
            // empty instead.
            if (!parseNumber(v, n) || n < LanguageNumber::None || n > LanguageNumber::Highest) {
                r.error = "--language needs a language number from 0 to " +
                          std::to_string(LanguageNumber::Highest) + ", got " + v;
                return r;
            }
            o.language = n;
        } else if (a == "--level") {
            int n = 0;
            if (!value(v)) return r;
            if (!parseNumber(v, n) || n < 1 || n > kHighestLevel) {
                r.error = "--level needs a level number from 1 to " +
                          std::to_string(kHighestLevel) + ", got " + v;
                return r;
            }
            o.level = n;
        } else if (a == "--window") {
            if (!value(v)) return r;
            // The first x splits the size: "2400x1080" gives 2400 and 1080. In "800x600x2" the
            // second part is "600x2", which parseNumber refuses.
            const std::size_t x = v.find('x');
            int w = 0, h = 0;
            if (x == std::string::npos || !parseNumber(v.substr(0, x), w) ||
                !parseNumber(v.substr(x + 1), h) || w < 320 || w > 7680 || h < 240 || h > 4320) {
                r.error = "--window needs a size like 2400x1080 (320x240 to 7680x4320), got " + v;
                return r;
            }
            o.windowSize = {w, h};
        } else if (a == "--frames" || a == "--enemies") {
            int n = 0;
            if (!value(v)) return r;
            if (!parseNumber(v, n) || n < 0) {
                r.error = a + " needs a whole number, got " + v;
                return r;
            }
            // Only the enemies have an upper limit. 0 is accepted for both options, and "--enemies
            // 0" starts no fight.
            if (a == "--enemies" && n > kMostEnemies) {
                r.error = "--enemies is at most " + std::to_string(kMostEnemies) + ", got " + v;
                return r;
            }
            (a == "--frames" ? o.frames : o.enemies) = n;
        } else {
            r.error = "unknown option " + a;
            return r;
        }
    }
    return r;
}
