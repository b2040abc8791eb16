/*
 * Draws the menu's pictures in code and registers them with the world's resources under the names
 * in the header. Each drawing function makes its own painter, lays shapes from back to front and
 * returns the finished picture, so they share no state and can be changed one at a time.
 * registerAll() runs them once for a world and must come before the pictures are needed by name.
 * Coordinates are picture pixels with y growing downwards.
 */
#include "game/menus/MenuPictures.h"

#include <cmath>
#include <cstdint>

#include "engine/core/World.h"
#include "engine/picture/PicturePainter.h"
#include "engine/resources/Resources.h"
#include "menus/KitPictures.h"

namespace MenuPictures {
namespace {

// Takes colour channels from 0 to 255 but alpha already from 0 to 1: rgb(255, 120, 60, 0.55f)
// gives about (1.0, 0.47, 0.24, 0.55).
glm::vec4 rgb(int r, int g, int b, float a = 1.0f) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a};
}

// A night street: a purple sky over a warm horizon, two rows of towers with lit windows and
// the glow of a ring light over the middle.
engine::RgbaPicture backdrop() {
    constexpr int W = 640, H = 360;
    engine::PicturePainter p(W, H);
    p.gradient(rgb(14, 10, 38), rgb(92, 24, 48));
    p.glow({W * 0.5f, H * 0.72f}, {W * 0.7f, H * 0.35f}, rgb(255, 120, 60, 0.55f));
    // The seed is fixed, so the street comes out the same on each run. It must not be zero,
    // because these shifts and xors would then give zero for ever.
    std::uint32_t seed = 0x9e3779b9u;
    // Towers and windows all draw from this one sequence, so adding or removing a single call
    // changes everything drawn after it.
    auto next = [&seed] {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        return seed;
    };
    // Row 0 is the far one: lighter, 120 to 229 high and drawn first, so that the darker front
    // row, 70 to 159 high, covers its lower part.
    for (int row = 0; row < 2; ++row) {
        const glm::vec4 body = row == 0 ? rgb(38, 22, 60) : rgb(16, 10, 26);
        int x = -10;
        while (x < W) {
            const int w = 28 + static_cast<int>(next() % 46);
            const int h = (row == 0 ? 120 : 70) + static_cast<int>(next() % (row == 0 ? 110 : 90));
            const float top = static_cast<float>(H - h);
            // The box runs 4 pixels past the bottom edge, which keeps its rounded lower corners
            // out of the picture.
            p.roundedBox({float(x), top}, {float(x + w), float(H + 4)}, 2.0f, body, body);
            if (row == 1) {
                for (float wy = top + 10; wy < H - 8; wy += 14) {
                    // Windows are 5 by 7 on a grid of 11 by 14. A front tower 28 wide at x = 0
                    // gets columns at 6 and 17; the next, at 28, fails the test against 20.
                    for (float wx = x + 6.0f; wx < x + w - 8.0f; wx += 11) {
                        // About one window in three is lit; the others are simply not drawn.
                        if (next() % 3 != 0) continue;
                        const glm::vec4 lit =
                            next() % 2 ? rgb(255, 204, 110, 0.85f) : rgb(120, 200, 255, 0.7f);
                        p.roundedBox({wx, wy}, {wx + 5, wy + 7}, 1.0f, lit, lit);
                    }
                }
            }
            // Leaves a gap of 0 to 5 pixels before the next tower.
            x += w + static_cast<int>(next() % 6);
        }
    }
    // The centre lies above the top edge, so only the lower part of this glow is seen.
    p.glow({W * 0.5f, -20.0f}, {W * 0.35f, H * 0.55f}, rgb(170, 120, 255, 0.25f));
    // Darkens the last 26 rows, from clear at their top to nearly black at the edge.
    p.roundedBox({0, H - 26.0f}, {float(W), float(H)}, 0.0f, rgb(8, 6, 14, 0.0f),
                 rgb(8, 6, 14, 0.9f));
    return p.picture();
}

// A button plate: a rounded box lit from above with a dark rim and a shine on its top half.
engine::RgbaPicture plate(glm::vec4 light, glm::vec4 dark) {
    constexpr int S = 96;
    engine::PicturePainter p(S, S);
    p.roundedBox({2, 4}, {S - 2.0f, S - 1.0f}, 26, rgb(0, 0, 0, 0.45f), rgb(0, 0, 0, 0.45f));
    // Scaling a colour also scales its alpha, so the missing part is added back: 0.75 + 0.25 and
    // 0.6 + 0.4 both make the rim fully opaque for an opaque `dark`.
    p.roundedBox({2, 2}, {S - 2.0f, S - 5.0f}, 26, dark * 0.75f + glm::vec4(0, 0, 0, 0.25f),
                 dark * 0.6f + glm::vec4(0, 0, 0, 0.4f));
    p.roundedBox({6, 6}, {S - 6.0f, S - 9.0f}, 22, light, dark);
    p.roundedBox({10, 9}, {S - 10.0f, S * 0.45f}, 18, glm::vec4(1, 1, 1, 0.35f),
                 glm::vec4(1, 1, 1, 0.05f));
    return p.picture();
}

// A dark box set 4 pixels inside a gold one leaves a gold rim. Both corner curves end 28 pixels
// in, inside the 30 of kPlateBorder, so slicing the card to another size does not stretch them.
engine::RgbaPicture card() {
    constexpr int S = 96;
    engine::PicturePainter p(S, S);
    p.roundedBox({0, 0}, {float(S), float(S)}, 28, rgb(255, 196, 70, 0.95f),
                 rgb(200, 110, 30, 0.95f));
    p.roundedBox({4, 4}, {S - 4.0f, S - 4.0f}, 24, rgb(36, 26, 62, 0.97f), rgb(16, 12, 30, 0.97f));
    return p.picture();
}

engine::RgbaPicture round() {
    constexpr int S = 128;
    engine::PicturePainter p(S, S);
    // The shadow sits 3 pixels low and reaches 64 + 3 + 60 = 127, just within the 128 of the
    // picture.
    p.disc({S / 2.0f, S / 2.0f + 3}, 60, rgb(0, 0, 0, 0.45f), rgb(0, 0, 0, 0.45f));
    p.disc({S / 2.0f, S / 2.0f}, 60, rgb(255, 214, 90), rgb(190, 100, 20));
    // The radius of 52 inside 60 leaves an 8 pixel gold rim.
    p.disc({S / 2.0f, S / 2.0f}, 52, rgb(60, 130, 230), rgb(24, 52, 140));
    p.disc({S / 2.0f, S / 2.0f - 14}, 34, glm::vec4(1, 1, 1, 0.22f), glm::vec4(1, 1, 1, 0.0f));
    return p.picture();
}

engine::RgbaPicture shield() {
    constexpr int S = 96;
    engine::PicturePainter p(S, S);
    // Makes the distance function for a shield shrunk by `inset` on its edges. The inner lambda
    // copies `inset`, because it is used after this call has returned.
    auto body = [](float inset) {
        return [inset](glm::vec2 q) {
            // A shield: a rounded top box that narrows to a point at the bottom.
            const float x = std::abs(q.x - 48.0f);
            const float top = 8.0f + inset, bottom = 90.0f - inset;
            // Half the shield's width at this height: constant down to y = 50, then shrinking
            // evenly to zero at the bottom. With no inset, y = 70 gives 38 * 20 / 40 = 19.
            const float widthAt =
                q.y < 50.0f ? 38.0f - inset : (38.0f - inset) * (bottom - q.y) / (bottom - 50.0f);
            // The largest of the three is negative only where the point is inside the sides, the
            // top and the bottom at once.
            return std::max({x - widthAt, top - q.y, q.y - bottom});
        };
    };
    p.shape(body(0.0f), 8, 90, rgb(255, 220, 100), rgb(180, 90, 20));
    // The inset of 6 leaves a gold rim, and the gradient's ends move with it: 8 + 6 = 14 and 90 -
    // 6 = 84.
    p.shape(body(6.0f), 14, 84, rgb(200, 40, 50), rgb(110, 14, 30));
    p.star({48, 40}, 14, 6, rgb(255, 240, 180), rgb(255, 190, 60));
    return p.picture();
}

engine::RgbaPicture starPicture() {
    constexpr int S = 96;
    engine::PicturePainter p(S, S);
    // The same star 3 pixels lower and half clear, as a shadow; it must be drawn before the bright
    // one.
    p.star({48, 51}, 44, 19, rgb(120, 60, 0, 0.6f), rgb(120, 60, 0, 0.6f));
    p.star({48, 48}, 44, 19, rgb(255, 240, 140), rgb(240, 150, 20));
    return p.picture();
}

// The track has fixed colours and ignores `top` and `bottom`. The corners of track and fill both
// end 14 pixels in, matching kBarBorder.
engine::RgbaPicture bar(glm::vec4 top, glm::vec4 bottom, bool track) {
    constexpr int W = 64, H = 32;
    engine::PicturePainter p(W, H);
    if (track) {
        p.roundedBox({0, 0}, {float(W), float(H)}, 14, rgb(0, 0, 0, 0.7f), rgb(20, 10, 30, 0.7f));
    } else {
        p.roundedBox({2, 2}, {W - 2.0f, H - 2.0f}, 12, top, bottom);
        p.roundedBox({5, 4}, {W - 5.0f, H * 0.45f}, 8, glm::vec4(1, 1, 1, 0.35f),
                     glm::vec4(1, 1, 1, 0.0f));
    }
    return p.picture();
}

}  // namespace

void registerAll(engine::World& world) {
    // Comes before the early return, so it runs on each call.
    KitPictures::registerAll(world);
    engine::Resources& resources = world.system<engine::Resources>();
    // The backdrop stands for the whole set: once it is registered, the rest is taken to be there
    // as well. New pictures belong below this line.
    if (resources.picture(kBackdrop)) return;
    resources.registerPicture(kBackdrop, backdrop());
    resources.registerPicture(kGold, plate(rgb(255, 214, 80), rgb(214, 120, 20)));
    resources.registerPicture(kRed, plate(rgb(255, 96, 86), rgb(170, 20, 32)));
    resources.registerPicture(kBlue, plate(rgb(90, 170, 255), rgb(28, 70, 190)));
    resources.registerPicture(kGreen, plate(rgb(120, 230, 110), rgb(30, 140, 50)));
    resources.registerPicture(kGrey, plate(rgb(150, 150, 165), rgb(70, 70, 86)));
    resources.registerPicture(kCard, card());
    resources.registerPicture(kRound, round());
    resources.registerPicture(kShield, shield());
    resources.registerPicture(kStar, starPicture());
    resources.registerPicture(kBarTrack, bar({}, {}, true));
    resources.registerPicture(kBarFill, bar(rgb(255, 214, 80), rgb(230, 110, 20), false));
}

}  // namespace MenuPictures
