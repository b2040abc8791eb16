/*
 * Paints tiny pictures from functions of position and checks the exact bytes that come out. `fill`
 * hands its function coordinates from 0 to 1 across the picture, while `paint` measures in pixels
 * and takes coverage and colour separately. Calls build up on one painter until `picture()` gives
 * the result.
 */
#include <array>

#include <gtest/gtest.h>

#include "engine/picture/PicturePainter.h"

namespace engine {
namespace {

std::array<int, 4> pixel(const RgbaPicture& p, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * p.width + x) * 4;
    return {p.pixels[i], p.pixels[i + 1], p.pixels[i + 2], p.pixels[i + 3]};
}

TEST(PicturePainter, FillAsksEachPixelsCentreAndTheBytesRoundAndClamp) {
    PicturePainter painter(4, 2);
    painter.fill([](float u, float v) { return glm::vec4(u, v, u * 3.0f - 1.0f, 1.0f); });
    const RgbaPicture p = painter.picture();
    ASSERT_EQ(p.width, 4);
    ASSERT_EQ(p.height, 2);
    // 0.125 and 0.25 times 255 are 31.875 and 63.75, rounded to 32 and 64. Blue is 3 * 0.125 - 1 =
    // -0.625, clamped to 0.
    EXPECT_EQ(pixel(p, 0, 0), (std::array<int, 4>{32, 64, 0, 255}));      // u 0.125, v 0.25
    EXPECT_EQ(pixel(p, 3, 1), (std::array<int, 4>{223, 191, 255, 255}));  // u 0.875, v 0.75
}

TEST(PicturePainter, PaintBlendsStraightColourOverWhatIsThere) {
    PicturePainter painter(2, 1);
    // The left pixel red and opaque, the right one left clear.
    painter.paint([](float x, float) { return x < 1.0f ? 1.0f : 0.0f; },
                  [](float, float) { return glm::vec4(1, 0, 0, 1); });
    // Blue at half coverage over both.
    painter.paint([](float, float) { return 0.5f; },
                  [](float, float) { return glm::vec4(0, 0, 1, 1); });
    const RgbaPicture p = painter.picture();
    EXPECT_EQ(pixel(p, 0, 0), (std::array<int, 4>{128, 0, 128, 255})) << "half over red";
    // Colour already multiplied by its alpha would read 128 in blue here.
    EXPECT_EQ(pixel(p, 1, 0), (std::array<int, 4>{0, 0, 255, 128}))
        << "over nothing the colour stays whole and only its alpha halves";
}

}  // namespace
}  // namespace engine
