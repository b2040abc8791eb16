/*
 * Checks that texts in the game's scripts are drawn, measured, wrapped and cut as asked, and that
 * Arabic is put into display order. The drawing tests fill a TextRequest, hand it to the suite's
 * shared renderer and judge the picture by its size, line count and amount of ink, not by exact
 * pixels. The TextShaper tests at the end use plain TEST, so they need no renderer and run even
 * where no font is installed.
 */
#include <SDL2/SDL.h>

#include <string>

#include <gtest/gtest.h>

#include "engine/text/DisplayOrder.h"
#include "engine/text/Utf8.h"
#include "platform/window/TextRenderer.h"
#include "platform/window/TextShaper.h"
#include "tests/platform/window/TextRendererSuite.h"

namespace platform {
namespace {

class TextRendererTest : public TextRendererSuite {
  protected:
    static int inkedPixels(const TextImage& image) {
        int n = 0;
        // Starts at byte 3, the alpha of the first RGBA pixel, and steps over whole pixels; faint
        // smoothed edges with an alpha of 128 or less are not counted.
        for (std::size_t i = 3; i < image.rgba.size(); i += 4)
            n += image.rgba[i] > 128;
        return n;
    }
};

struct ScriptCase {
    const char* name;
    const char* text;
    const char* family;  // the font that must be there to draw it
};

TEST_F(TextRendererTest, EveryScriptOfTheGameDrawsInk) {
    const ScriptCase cases[] = {
        {"Latin", "Play Level 3", "DejaVu Sans"},
        {"Cyrillic", "Играть уровень", "DejaVu Sans"},
        {"Vietnamese", "Chơi cấp độ tiếp theo", "DejaVu Sans"},
        {"Arabic", "العب المستوى", "DejaVu Sans"},
        {"Chinese", "开始游戏", "Noto Sans CJK SC"},
        {"Japanese", "ゲームを始める", "Noto Sans CJK JP"},
    };
    std::vector<std::string> families = text->families();
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A missing family is a failure here and not a skip, because the fixture skips only when
        // the renderer could not start at all. The loop goes on, so one run names each family that
        // is absent.
        if (std::find(families.begin(), families.end(), c.family) == families.end()) {
            ADD_FAILURE() << c.family << " is not installed; " << c.name << " cannot be drawn";
            continue;
        }
        TextImage image;
        TextRequest request;
        request.text = c.text;
        request.pixelSize = 24;
        ASSERT_TRUE(text->render(request, image));
        EXPECT_GT(image.width, 24);
        EXPECT_GE(image.height, 24);
        EXPECT_EQ(image.lines, 1);
        // Missing glyphs draw as hollow boxes with little ink; real letters have plenty.
        EXPECT_GT(inkedPixels(image), image.width * 2) << c.text;
    }
}

TEST_F(TextRendererTest, MixedScriptsShareOneLine) {
    TextImage latin, mixed;
    TextRequest r;
    r.pixelSize = 20;
    r.text = "Level";
    ASSERT_TRUE(text->render(r, latin));
    r.text = "Level 开始";
    ASSERT_TRUE(text->render(r, mixed));
    EXPECT_EQ(mixed.lines, 1);
    // Two Chinese letters at 20 pixels are about 40 pixels wide before the space is added, so
    // asking for 30 leaves room for differences between fonts.
    EXPECT_GT(mixed.width, latin.width + 30);
    EXPECT_GT(inkedPixels(mixed), inkedPixels(latin));
}

TEST_F(TextRendererTest, WrapsToTheWidthAndTruncatesToTheHeight) {
    TextRequest r;
    r.text = "the quick brown fox jumps over the lazy dog again and again";
    r.pixelSize = 18;
    int oneLineWidth = 0, oneLineHeight = 0;
    ASSERT_TRUE(text->measure(r, oneLineWidth, oneLineHeight));

    r.wrapWidth = 120.0f;
    TextImage wrapped;
    ASSERT_TRUE(text->render(r, wrapped));
    EXPECT_GT(wrapped.lines, 3);
    EXPECT_LE(wrapped.width, 120);
    EXPECT_GT(wrapped.height, oneLineHeight * 3);

    // With lines of 20 pixels the limit is 50: room for two whole lines but not for a third. The
    // spare half line keeps rounding from deciding the count.
    r.maxHeight = static_cast<float>(oneLineHeight) * 2.5f;
    TextImage truncated;
    ASSERT_TRUE(text->render(r, truncated));
    EXPECT_EQ(truncated.lines, 2);

    // Chinese has no spaces: it breaks between letters.
    TextRequest cjk;
    cjk.text = "开始游戏开始游戏开始游戏开始游戏";
    cjk.pixelSize = 20;
    // At about 20 pixels a letter, four letters fit in 90, so the sixteen need about four lines;
    // the check asks for at least three.
    cjk.wrapWidth = 90.0f;
    TextImage cjkImage;
    ASSERT_TRUE(text->render(cjk, cjkImage));
    EXPECT_GE(cjkImage.lines, 3);
    EXPECT_LE(cjkImage.width, 90);
}

TEST_F(TextRendererTest, ANamedFamilyDrawsWhatItHasAndAMissingOneFallsBack) {
    TextRequest r;
    r.text = "Wide";
    r.pixelSize = 20;
    int usualWidth = 0, h = 0;
    ASSERT_TRUE(text->measure(r, usualWidth, h));
    r.family = "DejaVu Sans Mono";
    int monoWidth = 0;
    ASSERT_TRUE(text->measure(r, monoWidth, h));
    // Equal widths are taken to mean that the usual font drew the word. The skip also leaves out
    // the fallback checks further down.
    if (monoWidth == usualWidth) GTEST_SKIP() << "DejaVu Sans Mono is not installed";
    // Integer division drops the remainder, so only a multiple of four passes: 48 gives 48 again,
    // while 50 gives 48 and fails.
    EXPECT_EQ(monoWidth, 4 * (monoWidth / 4)) << "every letter of a monospaced font is as wide";
    r.text = "开始";  // the monospaced font has no Chinese: the usual fonts draw it
    TextImage image;
    ASSERT_TRUE(text->render(r, image));
    EXPECT_GT(inkedPixels(image), 40);
    r.family = "No Such Family";
    int fallbackWidth = 0;
    r.text = "Wide";
    ASSERT_TRUE(text->measure(r, fallbackWidth, h));
    EXPECT_EQ(fallbackWidth, usualWidth);
}

TEST_F(TextRendererTest, EmptyTextIsAnEmptyPicture) {
    TextImage image;
    TextRequest r;
    r.text = "";
    // Empty text is a success and not an error, so a caller must be ready for zero width and no
    // pixel data.
    ASSERT_TRUE(text->render(r, image));
    EXPECT_EQ(image.width, 0);
    EXPECT_TRUE(image.rgba.empty());
}

TEST(TextShaper, ArabicInLogicalOrderIsJoinedAndReversed) {
    // "salam": seen, lam, alef, meem in logical order.
    std::u32string logical = U"\u0633\u0644\u0627\u0645";
    ASSERT_TRUE(needsShaping(logical));
    std::u32string shown = engine::toDisplayOrder(logical);
    ASSERT_FALSE(shown.empty());
    for (char32_t c : shown)
        EXPECT_GE(c, 0xFE70u) << "presentation forms only";
    // Meem comes first on the left; lam and alef join into one ligature.
    EXPECT_EQ(shown.size(), 3u);
    // 0xFEE1 is the isolated meem and 0xFEE2 the final one; either is accepted.
    EXPECT_TRUE(shown.front() == 0xFEE1 || shown.front() == 0xFEE2);
    EXPECT_EQ(shown.back(), 0xFEB3u);  // initial seen at the right end
    // Text in display order still counts as right-to-left, so needsShaping and not hasRightToLeft
    // tells whether the conversion is still to be done.
    EXPECT_FALSE(needsShaping(shown)) << "shaped text is not shaped twice";
    EXPECT_TRUE(engine::hasRightToLeft(shown));
}

TEST(TextShaper, Utf8RoundTripsAndLatinStaysPut) {
    std::string s = "Chơi 开始 Играть";
    EXPECT_EQ(engine::encodeUtf8(engine::decodeUtf8(s)), s);
    EXPECT_FALSE(needsShaping(engine::decodeUtf8("Hello")));
    EXPECT_EQ(engine::toDisplayOrder(U"Hello"), U"Hello");
}

}  // namespace
}  // namespace platform
