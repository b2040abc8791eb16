#pragma once
// The weapon card of fighter selection: the six weapons' name buttons and arrows, and for the
// shown weapon its upgrade bars (damage, and swing speed or clip size) and its buy or equip
// button; the weapon comes out on the selection stage's stand.
namespace engine {
class SceneObject;
class World;
}  // namespace engine

struct PriceTable;
struct SelectionStage;

namespace shop {

// `notice` is the not-enough-coins panel a buy or an upgrade the coins do not pay for opens.
void buildWeaponCard(engine::World& world, engine::SceneObject* panel, const PriceTable& prices,
                     const SelectionStage& stage, engine::SceneObject* notice);

}  // namespace shop
