/*
 * Assembles the crate, barrel and bin, and the health item they can drop, out of primitive meshes
 * and colliders. The three props each end in breakable(), which gives them the same breaking
 * behaviour with their own debris and drop chance. The drop is tied to buildHealthItem only by the
 * template name props::kHealthItem, so that name has to be registered before a prop breaks. Each
 * object has its origin at its foot, so it can be placed directly at floor height.
 */
#include "game/props/Breakables.h"

#include <string>

#include "arena/BreakableObject.h"
#include "combat/HealthPickup.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshPart.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "game/effects/EffectTemplates.h"
#include "game/props/PropTemplates.h"

namespace {

// Sets up what the breakable props share: the sound, one hit to destroy, debris turned to the
// direction of the blow, and the health item as the possible drop. Debris and drop are stored as
// names rather than objects.
BreakableObject* breakable(engine::SceneObject* prop, std::string_view debris, float dropChance) {
    auto* b = prop->addComponent<BreakableObject>();
    b->hitSFX = "PropBreak";
    b->destroyedGO = std::string(debris);
    b->orientToImpactDir = true;
    b->spawnItem = std::string(props::kHealthItem);
    b->spawnChance = dropChance;
    b->destroyOnHit = true;
    return b;
}

}  // namespace

// The slats are 0.84 wide around a 0.8 box, so they stand 0.02 proud of each side face and are not
// lost inside the planks.
engine::SceneObject* buildCrate(engine::World& world) {
    engine::SceneObject* crate = world.createObject(std::string(props::kCrate));
    const glm::vec3 size{0.8f, 0.8f, 0.8f};
    crate->addComponent<engine::BoxCollider>()->setSize(size);
    // Raised by half the height, so the 0.8 box spans 0 to 0.8 above the origin. The planks use
    // the same offset and have to move with it.
    crate->getComponent<engine::BoxCollider>()->setCenter({0, size.y * 0.5f, 0});
    auto* body = engine::addMeshPart(world, crate, "Planks", engine::makeBox(size),
                                     {0, size.y * 0.5f, 0}, {0.62f, 0.44f, 0.24f, 1});
    body->castShadow = true;
    // Dark slats across the faces read as a wooden crate.
    for (float y : {0.12f, 0.68f})
        engine::addMeshPart(world, crate, "Slat", engine::makeBox({0.84f, 0.08f, 0.84f}), {0, y, 0},
                            {0.42f, 0.28f, 0.14f, 1});
    breakable(crate, effects::kDebrisWood, 100.0f);
    return crate;
}

engine::SceneObject* buildBarrel(engine::World& world) {
    engine::SceneObject* barrel = world.createObject(std::string(props::kBarrel));
    auto* c = barrel->addComponent<engine::CapsuleCollider>();
    c->setRadius(0.32f);
    c->setHeight(1.0f);
    c->setCenter({0, 0.5f, 0});
    auto* drum = engine::addMeshPart(world, barrel, "Drum", engine::makeCylinder(0.32f, 1.0f),
                                     {0, 0.5f, 0}, {0.15f, 0.38f, 0.62f, 1});
    drum->castShadow = true;
    // A hoop's radius of 0.335 against the drum's 0.32 leaves a visible rim of 0.015.
    for (float y : {0.2f, 0.8f})
        engine::addMeshPart(world, barrel, "Hoop", engine::makeCylinder(0.335f, 0.05f), {0, y, 0},
                            {0.55f, 0.57f, 0.6f, 1});
    breakable(barrel, effects::kDebrisMetal, 50.0f);
    return barrel;
}

engine::SceneObject* buildTrashCan(engine::World& world) {
    engine::SceneObject* bin = world.createObject(std::string(props::kTrashCan));
    auto* c = bin->addComponent<engine::CapsuleCollider>();
    c->setRadius(0.26f);
    c->setHeight(0.85f);
    c->setCenter({0, 0.42f, 0});
    auto* can = engine::addMeshPart(world, bin, "Can", engine::makeCylinder(0.26f, 0.8f),
                                    {0, 0.4f, 0}, {0.45f, 0.5f, 0.45f, 1});
    can->castShadow = true;
    // The can ends at 0.8 (0.4 + 0.4) and the lid, 0.06 thick around 0.83, begins there,
    // overhanging by 0.03 all round.
    engine::addMeshPart(world, bin, "Lid", engine::makeCylinder(0.29f, 0.06f), {0, 0.83f, 0},
                        {0.35f, 0.4f, 0.35f, 1});
    breakable(bin, effects::kDebrisMetal, 30.0f);
    return bin;
}

engine::SceneObject* buildHealthItem(engine::World& world) {
    engine::SceneObject* item = world.createObject(std::string(props::kHealthItem));
    // A layer of its own lets collisions for items be set apart from those of fighters and props.
    item->setLayer(engine::Layers::add(props::kItemLayer));
    auto* body = item->addComponent<engine::Rigidbody>();
    // The collider is a sphere and would roll; frozen rotation keeps the kit upright as it moves.
    body->setFreezeRotation(true);
    body->setMass(0.5f);
    auto* c = item->addComponent<engine::SphereCollider>();
    c->setRadius(0.18f);
    c->setCenter({0, 0.18f, 0});
    // A white kit with a red cross, lit from inside so it stands out on the floor.
    auto* kit = engine::addMeshPart(world, item, "Kit", engine::makeBox({0.36f, 0.28f, 0.2f}),
                                    {0, 0.16f, 0}, {0.95f, 0.95f, 0.95f, 1});
    kit->castShadow = true;
    kit->emissive = {0.15f, 0.15f, 0.15f};
    // The two bars cross at the kit's centre. Their depth of 0.21 against the kit's 0.2 brings
    // them 0.005 out of the front and back, so the red does not flicker against the white in the
    // same plane.
    for (glm::vec3 bar : {glm::vec3{0.2f, 0.06f, 0.21f}, glm::vec3{0.06f, 0.2f, 0.21f}})
        engine::addMeshPart(world, item, "Cross", engine::makeBox(bar), {0, 0.16f, 0},
                            {0.9f, 0.1f, 0.1f, 1})
            ->emissive = {0.4f, 0.02f, 0.02f};
    auto* pickup = item->addComponent<HealthPickup>();
    pickup->RestoreHP = 20;
    pickup->pickupSFX = "HealthPickup";
    pickup->pickupEffect = std::string(effects::kPickupGlint);
    pickup->pickUpRange = 1.0f;
    return item;
}
