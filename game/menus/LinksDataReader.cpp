/*
 * Loads the menu's web links from a given text or from the data file. Both ways go through read,
 * which checks all four fields before file.check refuses a faulty file.
 */
#include "game/menus/LinksDataReader.h"

#include <string>

#include "engine/net/WebUrl.h"
#include "engine/resources/DataReader.h"

namespace {

MenuLinks read(const engine::DataFile& file) {
    MenuLinks links;
    const engine::DataNode root = file.root();
    auto link = [&](std::string_view key, std::string& out) {
        if (!root.read(key, out)) return;
        // An empty answer means the address is acceptable; otherwise it is the wording reported
        // against the field.
        const std::string problem = engine::webUrlProblem(out);
        if (!problem.empty()) root.report(root.errorAt(key, problem));
    };
    link("rating", links.rating);
    link("more_games", links.more_games);
    link("more_games_2", links.more_games_2);
    link("privacy", links.privacy);
    root.checkKnownFields({"rating", "more_games", "more_games_2", "privacy"});
    file.check();
    return links;
}

}  // namespace

MenuLinks readMenuLinks(std::string_view text, const char* displayName) {
    return read(engine::DataReader::parse(text, displayName));
}

MenuLinks loadMenuLinks() {
    return read(engine::DataReader::open(kLinksFile));
}
