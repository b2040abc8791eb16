/*
 * Sorts the draws by mesh, texture and meeting order so that copies of one pair become neighbours,
 * records each stretch as a run of indices, sorts the runs by reach and copies them out.
 */
#include "platform/window/MeshDrawOrder.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

namespace platform {

void MeshDrawOrder::order(std::vector<MeshDraw>& draws, std::vector<MeshDraw>& ordered) {
    auto key = [](const MeshDraw& d) {
        return std::tuple(reinterpret_cast<std::uintptr_t>(d.mesh),
                          reinterpret_cast<std::uintptr_t>(d.texture), d.order);
    };
    std::sort(draws.begin(), draws.end(),
              [&](const MeshDraw& a, const MeshDraw& b) { return key(a) < key(b); });
    runs_.clear();
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const auto at = static_cast<std::uint32_t>(i);
        if (i == 0 || draws[i].mesh != draws[i - 1].mesh ||
            draws[i].texture != draws[i - 1].texture) {
            // The sort above puts the lowest `order` of a pair first, so the run's first copy
            // gives the run's own `order`.
            runs_.push_back({draws[i].reach, draws[i].order, at, at + 1});
        } else {
            Run& run = runs_.back();
            run.reach = std::max(run.reach, draws[i].reach);
            run.end = at + 1;
        }
    }
    // Runs with (reach, order) of (5, 3), (5, 1) and (2, 7) come out as (2, 7), (5, 1), (5, 3).
    std::sort(runs_.begin(), runs_.end(), [](const Run& a, const Run& b) {
        return std::tie(a.reach, a.order) < std::tie(b.reach, b.order);
    });
    ordered.clear();
    for (const Run& run : runs_)
        ordered.insert(ordered.end(), draws.begin() + run.start, draws.begin() + run.end);
}

}  // namespace platform
