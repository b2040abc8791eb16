/*
 * Paints the shop's pictures in code and registers them by name, so the panels can ask for them
 * without image files. Shapes are functions of a pixel position that tell how far inside the shape
 * it lies, and the painter layers them, each with a colour function. Plates, discs and icons start
 * with a larger shape in the edge colour and cover it with a smaller one, which leaves the edge as
 * a ring. Registration does its work once per set of resources, so each panel can call it before
 * using a picture.
 */
#include "game/shop/ShopPictures.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/World.h"
#include "engine/picture/PicturePainter.h"
#include "engine/resources/Resources.h"
#include "menus/KitPictures.h"

namespace ShopPictures {
namespace {

using Colour = glm::vec4;

// Signed distance to a rounded rectangle centred in a w x h box (negative inside).
float roundedBox(float x, float y, float w, float h, float inset, float r) {
    // qx and qy measure how far the point lies beyond the straight part of each side. For a 128
    // square with inset 1 and radius 22, the centre gives -41 for both and a result of -63, while
    // the point (1, 64) gives 22 and 0, exactly on the edge.
    const float qx = std::abs(x - w * 0.5f) - (w * 0.5f - inset - r);
    const float qy = std::abs(y - h * 0.5f) - (h * 0.5f - inset - r);
    // The first term handles points near a corner or outside, the second points within the inner
    // box; at most one of them is not zero.
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) -
           r;
}
float inside(float d) {
    // A distance of 0 gives half cover, -0.5 or less gives full cover and 0.5 or more gives none.
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}  // coverage from a signed distance, one pixel soft

Colour mixed(Colour a, Colour b, float t) {
    // The clamp keeps colours from running past either end; alpha is blended along with the rest.
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

// A glossy plate: dark rim, a vertical gradient and a light band along its top.
engine::RgbaPicture plate(int w, int h, float radius, Colour top, Colour bottom, Colour rim) {
    engine::PicturePainter c(w, h);
    c.paint([&](float x, float y) { return inside(roundedBox(x, y, w, h, 1, radius)); },
            [&](float, float) { return rim; });
    // The inset grows by 4 while the radius shrinks by 4, so both outlines share their corner
    // centres and the rim is equally wide around the bends.
    c.paint([&](float x, float y) { return inside(roundedBox(x, y, w, h, 5, radius - 4)); },
            [&](float, float y) { return mixed(top, bottom, y / h); });
    c.paint(
        [&](float x, float y) {
            // Multiplying y by 1.9 squeezes the plate's outline into its upper half. On a 96-high
            // plate the band runs from about row 5 to the cut at row 43, and the factor 0.22 keeps
            // it faint.
            return y < h * 0.45f ? inside(roundedBox(x, y * 1.9f, w, h, 9, radius - 8)) * 0.22f
                                 : 0.0f;
        },
        [&](float, float) { return Colour(1); });
    return c.picture();
}

engine::RgbaPicture disc(int size, Colour inner, Colour outer, Colour rim) {
    engine::PicturePainter c(size, size);
    const float r = size * 0.5f;
    // The mask is the distance in pixels inside the circle, positive only within it. The second
    // circle is 5 pixels smaller, which is the width of the rim left showing.
    c.paint([&](float x, float y) { return r - 1 - std::hypot(x - r, y - r); },
            [&](float, float) { return rim; });
    c.paint([&](float x, float y) { return r - 6 - std::hypot(x - r, y - r); },
            [&](float x, float y) {
                // The gradient starts up and to the left of the middle, at about (51, 45) on a 128
                // disc, so the disc looks lit from that side.
                return mixed(inner, outer, std::hypot(x - r * 0.8f, y - r * 0.7f) / r);
            });
    return c.picture();
}

// A white round icon plate with a symbol drawn by `symbol`.
engine::RgbaPicture icon(Colour back, const std::function<float(float, float)>& symbol,
                         Colour ink) {
    engine::PicturePainter c(160, 160);
    c.paint([](float x, float y) { return 79 - std::hypot(x - 80, y - 80); },
            [](float, float) { return Colour(1, 1, 1, 1); });
    c.paint([](float x, float y) { return 72 - std::hypot(x - 80, y - 80); },
            [&](float x, float y) {
                // Shading runs along the diagonal down to 70 percent of the colour. The added 0.3
                // alpha makes up for the scaling, so an opaque colour stays opaque: 0.7 + 0.3 = 1.
                return mixed(back, back * 0.7f + Colour(0, 0, 0, 0.3f), (x + y) / 320.0f);
            });
    // The symbol goes on last and is not cut to the disc, so its coordinates must stay within the
    // circle around (80, 80).
    c.paint(symbol, [&](float, float) { return ink; });
    return c.picture();
}

float medicCross(float x, float y) {
    // Both bars are 104 by 44 and centred on (80, 80). Taking the larger cover joins them without
    // counting the middle twice.
    const float v = inside(roundedBox(x - 58, y - 28, 44, 104, 0, 6));
    const float h = inside(roundedBox(x - 28, y - 58, 104, 44, 0, 6));
    return std::max(v, h);
}

float lightning(float x, float y) {
    // Two slanted strips meeting in the middle: a bolt.
    auto strip = [](float x, float y, float x0, float y0, float x1, float y1, float half) {
        const glm::vec2 p(x, y), a(x0, y0), b(x1, y1);
        // t is the nearest point along the strip, clamped so that the ends come out round. The two
        // end points must differ, because their squared distance is the divisor.
        const float t = std::clamp(glm::dot(p - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f);
        return half - glm::length(p - (a + t * (b - a)));
    };
    return std::max({strip(x, y, 96, 28, 66, 84, 12), strip(x, y, 60, 80, 100, 80, 12),
                     strip(x, y, 96, 78, 64, 134, 12)});
}

float boot(float x, float y) {
    // The leg spans rows 30 to 110 and the foot rows 92 to 132, so they overlap by 18 rows and
    // join into one shape.
    const float leg = inside(roundedBox(x - 54, y - 30, 40, 80, 0, 8));
    const float foot = inside(roundedBox(x - 44, y - 92, 84, 40, 0, 16));
    return std::max(leg, foot);
}

engine::RgbaPicture glow() {
    engine::PicturePainter c(128, 128);
    c.paint([](float x, float y) { return 1.0f - std::hypot(x - 64, y - 64) / 64; },
            [](float x, float y) {
                // Mask and alpha both fade with distance: 32 pixels from the middle each is 0.5,
                // and at 64 both reach 0.
                const float d = std::hypot(x - 64, y - 64) / 64;
                return Colour(1.0f, 0.85f, 0.3f, 1.0f - d);
            });
    return c.picture();
}

engine::RgbaPicture arrow() {
    engine::PicturePainter c(96, 96);
    c.paint(
        [](float x, float y) {
            // A right-pointing chevron.
            const float t = std::abs(y - 48);
            // The stroke's centre moves left by one pixel for each row away from the middle: x is
            // 74 at row 48 and 44 at rows 18 and 78. The stroke reaches less than 9 pixels to
            // either side of it.
            return 9 - std::abs((x - 30) - (44 - t));
        },
        [](float, float) { return Colour(1, 1, 1, 1); });
    return c.picture();
}

}  // namespace

void registerAll(engine::World& world) {
    KitPictures::registerAll(world);
    engine::Resources& r = world.system<engine::Resources>();
    // The card picture stands for the whole set, since the others are registered in the same call.
    // It has to stay part of the set, or this test would no longer stop a second painting.
    if (r.picture(kCard)) return;
    r.registerPicture(kCard, plate(128, 128, 22, {0.14f, 0.13f, 0.24f, 0.96f},
                                   {0.07f, 0.06f, 0.13f, 0.96f}, {0.95f, 0.72f, 0.22f, 1}));
    r.registerPicture(kGold, plate(128, 96, 22, {1.0f, 0.85f, 0.3f, 1}, {0.9f, 0.52f, 0.08f, 1},
                                   {0.42f, 0.22f, 0.02f, 1}));
    r.registerPicture(kGreen, plate(128, 96, 22, {0.45f, 0.9f, 0.35f, 1}, {0.12f, 0.55f, 0.14f, 1},
                                    {0.04f, 0.25f, 0.06f, 1}));
    r.registerPicture(kBlue, plate(128, 96, 22, {0.35f, 0.65f, 1.0f, 1}, {0.1f, 0.3f, 0.75f, 1},
                                   {0.03f, 0.1f, 0.32f, 1}));
    r.registerPicture(kRed, plate(128, 96, 22, {1.0f, 0.38f, 0.3f, 1}, {0.72f, 0.08f, 0.08f, 1},
                                  {0.32f, 0.02f, 0.02f, 1}));
    r.registerPicture(kBlack, plate(128, 96, 22, {0.3f, 0.3f, 0.36f, 1}, {0.1f, 0.1f, 0.13f, 1},
                                    {0.02f, 0.02f, 0.03f, 1}));
    r.registerPicture(kTab, plate(128, 96, 22, {0.22f, 0.22f, 0.32f, 1}, {0.12f, 0.12f, 0.2f, 1},
                                  {0.4f, 0.4f, 0.5f, 1}));
    r.registerPicture(
        kTabLit, plate(128, 96, 22, {1.0f, 0.85f, 0.3f, 1}, {0.9f, 0.52f, 0.08f, 1}, {1, 1, 1, 1}));
    r.registerPicture(kLevelOpen, plate(128, 128, 26, {0.45f, 0.85f, 1.0f, 1},
                                        {0.12f, 0.4f, 0.85f, 1}, {1, 1, 1, 1}));
    r.registerPicture(kLevelLocked, plate(128, 128, 26, {0.34f, 0.34f, 0.4f, 1},
                                          {0.16f, 0.16f, 0.2f, 1}, {0.08f, 0.08f, 0.1f, 1}));
    r.registerPicture(kMissionOpen,
                      disc(128, {1.0f, 0.8f, 0.3f, 1}, {0.8f, 0.3f, 0.05f, 1}, {1, 1, 1, 1}));
    r.registerPicture(kMissionLocked, disc(128, {0.4f, 0.4f, 0.46f, 1}, {0.16f, 0.16f, 0.2f, 1},
                                           {0.1f, 0.1f, 0.12f, 1}));
    r.registerPicture(kGlow, glow());
    r.registerPicture(kMedic, icon({0.2f, 0.75f, 0.35f, 1}, medicCross, {1, 1, 1, 1}));
    r.registerPicture(kPower, icon({0.55f, 0.25f, 0.9f, 1}, lightning, {1.0f, 0.9f, 0.3f, 1}));
    r.registerPicture(kButtKick, icon({0.9f, 0.35f, 0.15f, 1}, boot, {1, 1, 1, 1}));
    // Bars are only 32 high, so radius 14 is near the limit: with the inset of 1 it takes 15 of
    // the 16 pixels of half height. A radius below 8 would turn negative in the light band.
    r.registerPicture(kBarTrack, plate(96, 32, 14, {0.05f, 0.05f, 0.08f, 1},
                                       {0.15f, 0.15f, 0.2f, 1}, {0.4f, 0.4f, 0.5f, 1}));
    r.registerPicture(kBarFill, plate(96, 32, 14, {0.6f, 1.0f, 0.4f, 1}, {0.15f, 0.65f, 0.1f, 1},
                                      {0.1f, 0.35f, 0.05f, 1}));
    r.registerPicture(
        kPip, disc(48, {1.0f, 0.9f, 0.4f, 1}, {0.9f, 0.5f, 0.05f, 1}, {0.3f, 0.15f, 0.0f, 1}));
    // Only the right-pointing arrow is stored; the left one is this picture read backwards.
    r.registerPicture(kArrow, arrow());
}

}  // namespace ShopPictures
