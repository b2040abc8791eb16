#pragma once
// The magic kick's own light show on the fighter: a violet burst as the button is pressed, a
// crackling aura while the kick gathers its victim in, a flash where the victim is pulled to
// the kick point, and a shock ring at the fighter's feet as the real kick goes off. The bursts
// lie switched off on the fighter; the kick plays each where it happens (the fighter's combat
// places it and switches it on), and they leave with the fighter.
namespace engine {
class SceneObject;
class World;
}  // namespace engine

struct MagicKickEffects {
    engine::SceneObject* afterButton = nullptr;   // at the fighter, as the kick is asked for
    engine::SceneObject* atPlayer = nullptr;      // at the fighter's feet, as the kick goes off
    engine::SceneObject* atEnemy = nullptr;       // where the victim is pulled to
    engine::SceneObject* afterReached = nullptr;  // round the fighter while the kick gathers
};

MagicKickEffects buildMagicKickEffects(engine::World& world, engine::SceneObject* fighter,
                                       float height);
