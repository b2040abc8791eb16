/*
 * Builds weapon models from simple shapes and answers questions about a weapon by its number. The
 * number ties everything together: it indexes the name table, picks the firing weapons and selects
 * the case that builds the model, so a new weapon has to be added in all three places. Models lie
 * along z with the business end toward +z, and their origin falls inside the grip or stock.
 */
#include "game/rigs/WeaponModels.h"

#include <string>

#include "engine/core/World.h"
#include "engine/render/MeshPart.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"

namespace {

// Slot 0 is a blank filler so that weapon numbers index the table directly: 4 gives "KATANA".
constexpr std::array<std::string_view, kWeaponCount + 1> kNames = {
    "", "BAT", "PIPE", "MACHETE", "KATANA", "PISTOL", "SHOTGUN"};

const glm::vec4 kWood{0.72f, 0.5f, 0.28f, 1};
const glm::vec4 kDarkWood{0.35f, 0.22f, 0.1f, 1};
const glm::vec4 kSteel{0.8f, 0.83f, 0.88f, 1};
const glm::vec4 kGunMetal{0.16f, 0.16f, 0.18f, 1};
const glm::vec4 kGrip{0.12f, 0.1f, 0.1f, 1};
const glm::vec4 kGold{0.9f, 0.7f, 0.2f, 1};

// `z` is the middle of the rod, not its start: the pipe, 0.75 long at 0.45, runs from 0.075 to
// 0.825.
void rod(engine::World& w, engine::SceneObject* m, const char* name, float radius, float length,
         float z, glm::vec4 colour) {
    auto* part =
        engine::addMeshPart(w, m, name, engine::makeCylinder(radius, length), {0, 0, z}, colour);
    // The cylinder is made standing along y; a quarter turn about x lays it along z.
    part->transform().setLocalEulerAngles({90, 0, 0});
}

// The box needs no turn, as its length is already size.z. A shiny blade gives off a faint bluish
// light of its own, so it does not go fully dark in shade.
void blade(engine::World& w, engine::SceneObject* m, glm::vec3 size, float z, bool shiny) {
    auto* part = engine::addMeshPart(w, m, "Blade", engine::makeBox(size), {0, 0, z}, kSteel);
    if (shiny) part->emissive = {0.1f, 0.1f, 0.12f};
}

}  // namespace

std::string_view weaponNameKey(int number) {
    // The range is checked before the cast, because a negative number would turn into a huge
    // index.
    return number >= 1 && number <= kWeaponCount ? kNames[static_cast<std::size_t>(number)] : "";
}

bool weaponFires(int number) {
    return number == 5 || number == 6;
}

// An unknown number still returns an object, just one with no shapes, so callers get a model
// either way.
engine::SceneObject* buildWeaponModel(engine::World& w, int number, engine::SceneObject* parent) {
    engine::SceneObject* m = w.createObject("Weapon" + std::to_string(number), parent);
    switch (number) {
        case 1:  // wooden bat: a thick barrel tapering to the knob
            rod(w, m, "Handle", 0.022f, 0.3f, 0.12f, kDarkWood);
            rod(w, m, "Barrel", 0.045f, 0.55f, 0.55f, kWood);
            engine::addMeshPart(w, m, "Knob", engine::makeSphere(0.03f, 10, 6), {0, 0, -0.04f},
                                kDarkWood);
            break;
        case 2:  // steel pipe with taped grip and a joint at its end
            // The tape is a little thicker than the pipe (0.03 against 0.026), so it shows on the
            // outside where the two overlap.
            rod(w, m, "Tape", 0.03f, 0.22f, 0.08f, {0.2f, 0.3f, 0.7f, 1});
            rod(w, m, "Pipe", 0.026f, 0.75f, 0.45f, {0.55f, 0.57f, 0.6f, 1});
            rod(w, m, "Joint", 0.042f, 0.08f, 0.82f, {0.45f, 0.36f, 0.25f, 1});
            break;
        case 3:  // machete: short wide blade on a wooden grip
            rod(w, m, "Grip", 0.024f, 0.16f, 0.02f, kDarkWood);
            blade(w, m, {0.09f, 0.012f, 0.55f}, 0.38f, true);
            // Narrower than the blade and shifted to one side, the tip starts at z = 0.63, inside
            // the blade's end at 0.655, so the two join without a gap.
            engine::addMeshPart(w, m, "Tip", engine::makeBox({0.07f, 0.012f, 0.08f}),
                                {0.012f, 0, 0.67f}, kSteel);
            break;
        case 4:  // katana: long thin blade, round guard, wrapped grip
            rod(w, m, "Grip", 0.02f, 0.26f, 0.0f, kGrip);
            rod(w, m, "Guard", 0.06f, 0.02f, 0.14f, kGold);
            blade(w, m, {0.032f, 0.01f, 0.95f}, 0.63f, true);
            break;
        case 5:  // pistol
            engine::addMeshPart(w, m, "Slide", engine::makeBox({0.04f, 0.055f, 0.24f}),
                                {0, 0.05f, 0.08f}, kGunMetal);
            engine::addMeshPart(w, m, "Handle", engine::makeBox({0.035f, 0.12f, 0.05f}),
                                {0, -0.02f, 0}, {0.3f, 0.2f, 0.12f, 1});
            rod(w, m, "Muzzle", 0.012f, 0.03f, 0.21f, {0.05f, 0.05f, 0.05f, 1});
            break;
        case 6:  // pump shotgun: stock, body, two barrels and the pump
            engine::addMeshPart(w, m, "Stock", engine::makeBox({0.05f, 0.1f, 0.28f}),
                                {0, -0.02f, -0.12f}, kWood);
            engine::addMeshPart(w, m, "Body", engine::makeBox({0.05f, 0.07f, 0.22f}),
                                {0, 0.01f, 0.13f}, kGunMetal);
            rod(w, m, "Barrel", 0.018f, 0.6f, 0.5f, kGunMetal);
            // Shares the barrel's axis with a larger radius, so it wraps the barrel like a sleeve
            // from z = 0.34 to 0.50.
            rod(w, m, "Pump", 0.026f, 0.16f, 0.42f, kDarkWood);
            break;
        default:
            break;
    }
    return m;
}
