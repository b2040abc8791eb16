#pragma once
// The part of a scenery that the fight meets: the walls round the floor (the end wall behind
// the fighter named "START COLLIDER"), the walls beyond the ends that keep everything inside,
// and the enemies' spawn point, kept where the next enemy should walk in from.
class SceneryKit;

struct FightFloor {
    float startX = 9.0f;      // end wall behind the fighter's start
    float farX = -9.0f;       // end wall towards the enemies
    float halfDepth = 4.45f;  // front and back walls; the band reaches 4
    float wallHeight = 4.0f;
    float entryDepth = 1.5f;  // enemies appear up to this far beyond an end wall
    float spawnZ = 0.0f;
    float outerMargin = 4.5f;  // the walls for everyone stand this far beyond the ends
};

void buildFightFloor(SceneryKit& kit, const FightFloor& floor);
