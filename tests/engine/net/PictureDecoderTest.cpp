// Downloaded bytes into RGBA pictures.
#include <gtest/gtest.h>

#include "engine/net/PictureDecoder.h"
#include "tests/engine/net/TestPictures.h"

namespace engine {
namespace {

TEST(PictureDecoder, PngDecodesToTheExactPixelsTopRowFirst) {
    const RgbaPicture original = testing::patternPicture(3, 2);
    // The second argument is the size limit, here far above the 3x2 picture.
    PictureDecode d = decodePicture(testing::encodePng(original), 1000);
    ASSERT_TRUE(d.picture) << d.error;
    EXPECT_EQ(d.picture->width, 3);
    EXPECT_EQ(d.picture->height, 2);
    EXPECT_EQ(d.picture->pixels, original.pixels);
}

TEST(PictureDecoder, JpegDecodesToRgbaOfTheRightSize) {
    // JPEG is lossy, so this checks the size and the alpha but not the exact pixels.
    PictureDecode d = decodePicture(testing::encodeJpeg(testing::patternPicture(8, 4)), 1000);
    ASSERT_TRUE(d.picture) << d.error;
    EXPECT_EQ(d.picture->width, 8);
    EXPECT_EQ(d.picture->height, 4);
    // An ASSERT, because the next line indexes into the pixels and must not run on a short buffer.
    ASSERT_EQ(d.picture->pixels.size(), 8u * 4u * 4u);
    EXPECT_EQ(d.picture->pixels[3], 255);  // JPEG has no alpha: opaque
}

TEST(PictureDecoder, BytesThatAreNoPictureFailWithAClearError) {
    const std::string png = testing::encodePng(testing::patternPicture(4, 4));
    // The halved PNG begins like a real picture, so it shows that data ending too soon is reported
    // and no partial picture is returned.
    const std::string cases[] = {"", "<html>Not found</html>", png.substr(0, png.size() / 2),
                                 std::string(64, '\0')};
    for (const std::string& bytes : cases) {
        PictureDecode d = decodePicture(bytes, 1000);
        EXPECT_FALSE(d.picture);
        EXPECT_TRUE(d.error.starts_with("picture could not be decoded")) << d.error;
    }
}

TEST(PictureDecoder, APictureLargerThanTheLimitIsRefusedBeforeDecoding) {
    // 3x2 is 6 pixels against a limit of 5, although neither side exceeds 5.
    PictureDecode d = decodePicture(testing::encodePng(testing::patternPicture(3, 2)), 5);
    EXPECT_FALSE(d.picture);
    EXPECT_EQ(d.error, "picture too large (3x2)");
}

}  // namespace
}  // namespace engine
