/*
 * Builds the props a fighter can hold out of simple meshes and prepares the weapon picked in the
 * menu. Both functions hang their objects under a hand joint and leave them inactive, so showing
 * one later means activating an object that already exists. One returns plain pointers in a
 * struct; the other stores its objects in a weapon_equip component on the clip receiver.
 */
#include "game/fighters/HandProps.h"

#include <string>

#include "combat/weapon_equip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/MeshPart.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "game/rigs/WeaponModels.h"
#include "game/sounds/SoundCatalogue.h"

namespace {
// The hand's local -y runs out of the fist; the props point forward along +z from there.
constexpr glm::vec3 kGrip{0.0f, -0.09f, 0.0f};
constexpr const char* kVoiceNotesRole = "playerVoiceNotes";
}  // namespace

HandProps buildHandProps(engine::World& world, engine::SceneObject* hand) {
    HandProps props;
    props.sword = world.createObject("SwordInHand", hand);
    props.sword->transform().setLocalPosition(kGrip);
    engine::addMeshPart(world, props.sword, "Grip", engine::makeCylinder(0.018f, 0.16f), {0, 0, 0},
                        {0.25f, 0.15f, 0.08f, 1});
    engine::addMeshPart(world, props.sword, "Guard", engine::makeBox({0.16f, 0.025f, 0.03f}),
                        {0, 0, 0.09f}, {0.75f, 0.62f, 0.2f, 1});
    auto* blade =
        engine::addMeshPart(world, props.sword, "Blade", engine::makeBox({0.04f, 0.012f, 0.85f}),
                            {0, 0, 0.52f}, {0.82f, 0.85f, 0.9f, 1});
    blade->emissive = {0.08f, 0.08f, 0.1f};

    props.bat = world.createObject("BaseBallBatInHand", hand);
    props.bat->transform().setLocalPosition(kGrip);
    // Turned 90 degrees about x below, so that the cylinder's length follows the forward z axis.
    auto* barrel =
        engine::addMeshPart(world, props.bat, "Barrel", engine::makeCylinder(0.035f, 0.8f),
                            {0, 0, 0.38f}, {0.72f, 0.52f, 0.3f, 1});
    barrel->transform().setLocalEulerAngles({90, 0, 0});
    engine::addMeshPart(world, props.bat, "Knob", engine::makeSphere(0.03f, 10, 6), {0, 0, -0.04f},
                        {0.3f, 0.2f, 0.1f, 1});

    props.gun = world.createObject("GunInHand", hand);
    props.gun->transform().setLocalPosition({0, -0.08f, 0});
    engine::addMeshPart(world, props.gun, "Slide", engine::makeBox({0.035f, 0.05f, 0.2f}),
                        {0, 0.03f, 0.07f}, {0.12f, 0.12f, 0.13f, 1});
    engine::addMeshPart(world, props.gun, "Handle", engine::makeBox({0.03f, 0.1f, 0.045f}),
                        {0, -0.03f, 0}, {0.2f, 0.14f, 0.1f, 1});

    // A prop added to this function must join this list too, or it is visible from the start.
    for (engine::SceneObject* p : {props.sword, props.bat, props.gun})
        p->setActive(false);
    return props;
}

void equipChosenWeapons(engine::World& world, engine::SceneObject& clipReceiver,
                        engine::SceneObject& hand) {
    auto* equip = clipReceiver.addComponent<weapon_equip>();
    // The index is the weapon number itself, so the list needs one place more than there are
    // weapons: six models give entries 0 to 6.
    equip->weapons_obj.resize(kWeaponCount + 1);  // entry 0: no weapon
    for (int n = 1; n <= kWeaponCount; ++n) {
        engine::SceneObject* holder = world.createObject("ChosenWeapon" + std::to_string(n), &hand);
        holder->transform().setLocalPosition(kGrip);
        buildWeaponModel(world, n, holder);
        holder->setActive(false);
        equip->weapons_obj[n].reset(holder);
    }
    equip->m_audioSource.reset(clipReceiver.addComponent<engine::AudioSource>());
    // A world without a SoundCatalogue service still gets its weapons; only the voice notes are
    // left unset here.
    if (const SoundCatalogue* sounds = world.service<SoundCatalogue>())
        equip->PlayerVoiceNotes = sounds->roleClips(kVoiceNotesRole);
}
