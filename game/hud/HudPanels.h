#pragma once
// The level's screens over the fight: pause, help, the results (fail and success), the rate
// and share prompts with their notices, and the loading panel, each wired to the IngameGui
// they belong to. Built off; the controller switches them.
namespace engine {
class World;
}
class IngameGui;
struct IngameHudParts;

void buildHudPanels(engine::World& world, IngameGui& gui, const IngameHudParts& parts);
