#include "game/fighters/HandProps.h"

#include "engine/core/World.h"
#include "engine/render/MeshPart.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"

HandProps buildHandProps(engine::World& world, engine::SceneObject* hand) {
    HandProps props;
    // The hand's local -y runs out of the fist; the props point forward along +z from it.
    props.sword = world.createObject("SwordInHand", hand);
    props.sword->transform().setLocalPosition({0, -0.09f, 0});
    engine::addMeshPart(world, props.sword, "Grip", engine::makeCylinder(0.018f, 0.16f), {0, 0, 0},
                        {0.25f, 0.15f, 0.08f, 1});
    engine::addMeshPart(world, props.sword, "Guard", engine::makeBox({0.16f, 0.025f, 0.03f}),
                        {0, 0, 0.09f}, {0.75f, 0.62f, 0.2f, 1});
    auto* blade =
        engine::addMeshPart(world, props.sword, "Blade", engine::makeBox({0.04f, 0.012f, 0.85f}),
                            {0, 0, 0.52f}, {0.82f, 0.85f, 0.9f, 1});
    blade->emissive = {0.08f, 0.08f, 0.1f};

    props.bat = world.createObject("BaseBallBatInHand", hand);
    props.bat->transform().setLocalPosition({0, -0.09f, 0});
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

    for (engine::SceneObject* p : {props.sword, props.bat, props.gun})
        p->setActive(false);
    return props;
}
