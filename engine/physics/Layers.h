#pragma once
// Physics layers by name. There are 32 slots; a scene object's layer() is an index into them
// and bit i of a LayerMask stands for layer i. The built-in layers are "Default" (0),
// "TransparentFX" (1), "Ignore Raycast" (2), "Water" (4) and "UI" (5); the game's own start at
// 8: "Player", "Enemy", "DestroyableObject", "Environment" and "FireLayer". A scene may add
// more. Layer names are shared by every world, like a project setting.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers {
  public:
    static constexpr int kCount = 32;
    static constexpr int kFirstAddable = 8;

    // The index of the named layer, or -1 when no layer has that name.
    static int index(std::string_view name);
    // The name of layer i; "" for an unused slot or an index outside 0..31.
    static const std::string& name(int layer);
    // Puts a new layer in the first free slot from 8 on and returns its index. A name that
    // exists already returns its index. An empty name or a full table is logged and gives -1.
    static int add(std::string_view name);
    static constexpr bool isValid(int layer) { return layer >= 0 && layer < kCount; }
};

struct LayerMask {
    std::uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(std::uint32_t bits) : value(bits) {}

    // The mask of the named layers; an unknown name is logged and left out.
    static LayerMask of(std::initializer_list<std::string_view> names);
    static constexpr LayerMask everything() { return LayerMask(0xffffffffu); }
    static constexpr LayerMask nothing() { return LayerMask(0u); }
    static constexpr LayerMask layer(int i) {
        return Layers::isValid(i) ? LayerMask(1u << i) : LayerMask();
    }
    // What queries use when no mask is given: every layer but "Ignore Raycast".
    static constexpr LayerMask defaultQuery() { return LayerMask(~(1u << 2)); }

    constexpr bool contains(int layer) const {
        return Layers::isValid(layer) && ((value >> layer) & 1u) != 0;
    }
    constexpr LayerMask operator|(LayerMask o) const { return LayerMask(value | o.value); }
    constexpr LayerMask operator~() const { return LayerMask(~value); }
    constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
