#include "game/sceneries/Sceneries.h"

#include <string>

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/sceneries/SceneryBuilders.h"

namespace sceneries {
const std::vector<std::string_view>& levelSceneryNames() {
    // Entry 1 serves level 1 and every level from 4 to 20, so it is the street that the
    // game is about; the final arena is kept for level 21.
    static const std::vector<std::string_view> names = {kBoxingGym, kStreetAtNight, kRooftopAtDusk,
                                                        kHarbourWarehouse, kFinalArena};
    return names;
}
}  // namespace sceneries

void registerSceneryTemplates(engine::World& world) {
    engine::Resources& r = world.system<engine::Resources>();
    r.registerTemplate(std::string(sceneries::kBoxingGym), buildBoxingGym);
    r.registerTemplate(std::string(sceneries::kStreetAtNight), buildStreetAtNight);
    r.registerTemplate(std::string(sceneries::kRooftopAtDusk), buildRooftopAtDusk);
    r.registerTemplate(std::string(sceneries::kHarbourWarehouse), buildHarbourWarehouse);
    r.registerTemplate(std::string(sceneries::kFinalArena), buildFinalArena);
}
