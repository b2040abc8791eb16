// A picture is drawn over the parts of it that show: every texel with alpha, and the texels
// smooth filtering reads beside it, lies inside a box; the transparent rest mostly does not.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/window/VisibleParts.h"

using platform::UvBox;
using platform::VisibleParts;

namespace {

// An RGBA picture that starts fully transparent. show() sets only the alpha byte and leaves the
// colour black, so the tests depend on alpha alone.
struct Picture {
    int width, height;
    std::vector<std::uint8_t> rgba;
    Picture(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w * h * 4), 0) {}
    void show(int x, int y) { rgba[static_cast<std::size_t>((y * width + x) * 4 + 3)] = 255; }
};

// Rows from the top, as measured; boxes have v up.
bool covered(const VisibleParts& parts, const Picture& p, int x, int y) {
    // Tests the centre of the texel, hence the half. In a 40 by 24 picture texel 0,0 has u = 0.5 /
    // 40 = 0.0125 and v = 1 - 0.5 / 24, about 0.98, near the top.
    const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(p.width);
    const float v = 1.0f - (static_cast<float>(y) + 0.5f) / static_cast<float>(p.height);
    for (const UvBox& b : parts.boxes())
        if (u >= b.min.x && u <= b.max.x && v >= b.min.y && v <= b.max.y) return true;
    return false;
}

// Adds up the box areas in UV units, where the whole picture is 1. Boxes that overlap would be
// counted twice, so the sum is never less than the share really covered.
float coveredShare(const VisibleParts& parts) {
    float area = 0.0f;
    for (const UvBox& b : parts.boxes())
        area += (b.max.x - b.min.x) * (b.max.y - b.min.y);
    return area;
}

// Shows the texels whose centres lie between the two radii, both included; an inner radius of 0
// gives a full disc.
Picture ring(int size, float outer, float inner) {
    Picture p(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float r = std::hypot(x + 0.5f - size / 2.0f, y + 0.5f - size / 2.0f);
            if (r <= outer && r >= inner) p.show(x, y);
        }
    }
    return p;
}

}  // namespace

TEST(VisibleParts, RoundShapesAndTextLeaveTheirTransparentCornersAndHolesOut) {
    struct Case {
        const char* what;
        Picture picture;
        float mostShare;  // of the square still drawn
    };
    Picture text(90, 20);
    // Strokes three texels wide with gaps of three: x / 3 is 2 for columns 6 to 8, which show, and
    // 3 for columns 9 to 11, which do not. The last stroke ends at column 38.
    for (int x = 4; x < 40; ++x)
        for (int y = 6; y < 15; ++y)
            if ((x / 3) % 2 == 0) text.show(x, y);
    // The limits leave slack above the real shapes: the disc fills about 0.79 of its square and
    // the ring about 0.38.
    const Case cases[] = {
        {"disc", ring(128, 64.0f, 0.0f), 0.92f},
        {"ring", ring(256, 127.0f, 90.0f), 0.75f},
        {"short text in a wide box", text, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Picture& p = c.picture;
        VisibleParts parts;
        parts.measure(p.width, p.height, p.rgba.data());
        EXPECT_FALSE(parts.whole());
        EXPECT_LT(coveredShare(parts), c.mostShare);
        for (int y = 0; y < p.height; ++y) {
            for (int x = 0; x < p.width; ++x) {
                bool near = false;  // this texel or one beside it shows
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        // Neighbours beyond the edge are skipped, so the picture is not taken to
                        // wrap round to its other side.
                        if (nx >= 0 && ny >= 0 && nx < p.width && ny < p.height &&
                            p.rgba[static_cast<std::size_t>((ny * p.width + nx) * 4 + 3)] != 0)
                            near = true;
                    }
                if (near) {
                    ASSERT_TRUE(covered(parts, p, x, y)) << "texel " << x << "," << y;
                }
            }
        }
    }
}

TEST(VisibleParts, APictureThatShowsEverywhereIsOneBoxAndAnEmptyOneNone) {
    Picture full(40, 24);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 40; ++x)
            full.show(x, y);
    VisibleParts parts;
    parts.measure(full.width, full.height, full.rgba.data());
    EXPECT_TRUE(parts.whole());
    ASSERT_EQ(parts.boxes().size(), 1u);
    EXPECT_EQ(parts.boxes()[0].min, glm::vec2(0.0f));
    EXPECT_EQ(parts.boxes()[0].max, glm::vec2(1.0f));

    Picture empty(40, 24);
    // Measures with the same object as before, so the box of the full picture must be gone and
    // whole() must turn false again.
    parts.measure(empty.width, empty.height, empty.rgba.data());
    EXPECT_FALSE(parts.whole());
    EXPECT_TRUE(parts.boxes().empty()) << "nothing to draw";
}
