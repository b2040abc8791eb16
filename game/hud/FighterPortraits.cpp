/*
 * Paints a small portrait for each fighter in the roster and registers it under a name made from
 * the fighter's number. Every pixel is worked out by laying soft ellipses over one another from
 * back to front, so the order of the layers decides what hides what. Colours and build come from
 * the fighter's look, and the round plate becomes the picture's alpha.
 */
#include "game/hud/FighterPortraits.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/World.h"
#include "engine/picture/PicturePainter.h"
#include "engine/resources/Resources.h"
#include "game/fighters/FighterData.h"

namespace {

constexpr int kSize = 128;

// Soft coverage of an ellipse centred at c with radii r (all in 0..1 picture units).
float ellipse(glm::vec2 p, glm::vec2 c, glm::vec2 r) {
    // Dividing by the radii turns the ellipse into a unit circle, so neither radius may be zero.
    // Scaling by the shorter one gives roughly a distance in pixels, with coverage 0.5 on the
    // outline. The fade is about a pixel wide along the short axis and wider along the long one.
    const glm::vec2 d = (p - c) / r;
    const float edge = (1.0f - glm::length(d)) * std::min(r.x, r.y) * kSize;
    return std::clamp(edge + 0.5f, 0.0f, 1.0f);
}

glm::vec3 over(glm::vec3 below, glm::vec3 colour, float a) {
    return glm::mix(below, colour, a);
}

engine::RgbaPicture portrait(const RigLook& look) {
    const glm::vec3 skin(look.skin), hair(look.hair), top(look.bareTorso ? look.skin : look.top);
    const glm::vec3 shade = skin * 0.78f;
    engine::PicturePainter painter(kSize, kSize);
    painter.fill([&](float u, float v) {
        const glm::vec2 p{u, v};  // y grows downwards
        const float plate = ellipse(p, {0.5f, 0.5f}, {0.5f, 0.5f});
        // The plate: a warm spotlight behind the fighter.
        glm::vec3 c =
            glm::mix(glm::vec3(0.95f, 0.62f, 0.2f), glm::vec3(0.32f, 0.08f, 0.06f),
                     std::clamp(glm::length(p - glm::vec2(0.5f, 0.35f)) * 1.6f, 0.0f, 1.0f));
        // The limits keep the shoulders' half-width between 0.352 and 0.572 whatever the look
        // says.
        const float bulk = std::clamp(look.bulk, 0.8f, 1.3f);
        c = over(c, top, ellipse(p, {0.5f, 1.02f}, {0.44f * bulk, 0.3f}));  // shoulders
        if (look.bareTorso) c = over(c, shade, ellipse(p, {0.5f, 1.06f}, {0.2f, 0.12f}));
        c = over(c, shade, ellipse(p, {0.5f, 0.74f}, {0.1f, 0.12f}));  // neck
        // Painted before the face, which covers its middle and leaves hair showing around it.
        if (look.longHair) c = over(c, hair, ellipse(p, {0.5f, 0.52f}, {0.25f, 0.3f}));
        c = over(c, skin, ellipse(p, {0.5f, 0.46f}, {0.19f, 0.24f}));     // face
        c = over(c, shade, ellipse(p, {0.31f, 0.48f}, {0.035f, 0.06f}));  // ears
        c = over(c, shade, ellipse(p, {0.69f, 0.48f}, {0.035f, 0.06f}));
        // Hair: a cap over the brow.
        const float cap = ellipse(p, {0.5f, 0.32f}, {0.21f, 0.14f}) *
                          (p.y < 0.36f + 0.04f * std::abs(p.x - 0.5f) * 4.0f ? 1.0f : 0.0f);
        // The cap ends at y 0.36 in the middle and a little lower to the sides, 0.392 at x 0.7,
        // which leaves the forehead bare above the brows at 0.41.
        c = over(c, hair, cap);
        // Brows, eyes, nose and a set jaw.
        c = over(c, hair * 0.7f, ellipse(p, {0.42f, 0.41f}, {0.05f, 0.012f}));
        c = over(c, hair * 0.7f, ellipse(p, {0.58f, 0.41f}, {0.05f, 0.012f}));
        c = over(c, glm::vec3(0.98f), ellipse(p, {0.42f, 0.45f}, {0.032f, 0.02f}));
        c = over(c, glm::vec3(0.98f), ellipse(p, {0.58f, 0.45f}, {0.032f, 0.02f}));
        c = over(c, glm::vec3(0.1f), ellipse(p, {0.425f, 0.452f}, {0.014f, 0.016f}));
        c = over(c, glm::vec3(0.1f), ellipse(p, {0.585f, 0.452f}, {0.014f, 0.016f}));
        c = over(c, shade, ellipse(p, {0.5f, 0.52f}, {0.02f, 0.04f}));
        c = over(c, glm::vec3(0.45f, 0.16f, 0.14f), ellipse(p, {0.5f, 0.6f}, {0.06f, 0.012f}));
        return glm::vec4(c, plate);
    });
    return painter.picture();
}

}  // namespace

std::string fighterPortraitName(int fighter) {
    return "portrait-fighter-" + std::to_string(fighter);
}

void registerFighterPortraits(engine::World& world, const FighterRoster& roster) {
    engine::Resources& resources = world.system<engine::Resources>();
    for (const FighterData& f : roster.fighters) {
        const std::string name = fighterPortraitName(f.number);
        // A name already registered keeps its picture, so a second call does not repaint it.
        if (!resources.picture(name)) resources.registerPicture(name, portrait(f.look));
    }
}
