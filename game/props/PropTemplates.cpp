/*
 * Makes the arena's props available by name, together with the effects and projectiles that go
 * with them.
 */
#include "game/props/PropTemplates.h"

#include <string>

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/effects/EffectTemplates.h"
#include "game/props/Breakables.h"
#include "game/props/ProjectileTemplates.h"
#include "game/props/TrainingDummyModel.h"

void registerPropTemplates(engine::World& world) {
    registerEffectTemplates(world);
    registerProjectileTemplates(world);
    engine::Resources& r = world.system<engine::Resources>();
    // The builders are passed as functions, not called, so no prop is created here. Other code
    // refers to these names, as breakable() does with kHealthItem.
    r.registerTemplate(std::string(props::kCrate), buildCrate);
    r.registerTemplate(std::string(props::kBarrel), buildBarrel);
    r.registerTemplate(std::string(props::kTrashCan), buildTrashCan);
    r.registerTemplate(std::string(props::kHealthItem), buildHealthItem);
    r.registerTemplate(std::string(props::kTrainingDummy), buildTrainingDummy);
}
