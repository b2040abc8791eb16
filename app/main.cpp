// kestrava: the game. With --headless it runs without window, sound card or network; with
// --scenario it plays a scripted run and reports whether every check held.
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/HeadlessRun.h"
#include "app/WindowRun.h"
#include "engine/core/Log.h"
#include "engine/resources/DataError.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    CommandLineResult parsed = parseCommandLine(args);
    if (!parsed.error.empty()) {
        std::cerr << "kestrava: " << parsed.error << "\n" << usageText();
        return 2;
    }
    const CommandLine& options = parsed.options;
    if (options.help) {
        std::cout << usageText();
        return 0;
    }
    try {
#ifdef KESTRAVA_HAS_WINDOW
        if (!options.headless) return runWindowed(options);
#endif
        return runHeadless(options);
    } catch (const engine::DataError& e) {
        // A data file read while a scene is built was refused: say which and stop.
        std::cerr << "kestrava: " << e.what() << "\n";
        return 2;
    }
}
