/*
 * Keeps one process-wide table of 32 layer names and turns names into indices and masks. Lookups
 * scan the table in order, and an empty string marks an unused slot, which is why empty names are
 * turned away.
 */
#include "engine/physics/Layers.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Built on first use, so it is ready even for calls made during static initialisation. Slots 3, 6
// and 7 stay unnamed, and the first slot add() can fill is 13.
std::array<std::string, Layers::kCount>& table() {
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        n[8] = "Player";
        n[9] = "Enemy";
        n[10] = "DestroyableObject";
        n[11] = "Environment";
        n[12] = "FireLayer";
        return n;
    }();
    return names;
}

}  // namespace

// An empty name would otherwise match the first unused slot, 3.
int Layers::index(std::string_view name) {
    if (name.empty()) return -1;
    const auto& names = table();
    for (int i = 0; i < kCount; ++i) {
        if (names[i] == name) return i;
    }
    return -1;
}

const std::string& Layers::name(int layer) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    return isValid(layer) ? table()[layer] : none;
}

int Layers::add(std::string_view name) {
    if (name.empty()) {
        Log::error("A physics layer needs a name");
        return -1;
    }
    if (int existing = index(name); existing >= 0) return existing;
    auto& names = table();
    for (int i = kFirstAddable; i < kCount; ++i) {
        if (names[i].empty()) {
            names[i] = std::string(name);
            return i;
        }
    }
    Log::error("No free physics layer left for '" + std::string(name) + "'");
    return -1;
}

LayerMask LayerMask::of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (std::string_view n : names) {
        const int i = Layers::index(n);
        if (i < 0) {
            Log::error("Unknown physics layer '" + std::string(n) + "' left out of a layer mask");
            continue;
        }
        // "Player" and "Enemy" set bits 8 and 9, giving 0x300.
        mask.value |= 1u << i;
    }
    return mask;
}

}  // namespace engine
