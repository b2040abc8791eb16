// PNG and JPEG bytes, from files or downloads, into RGBA pictures; hostile bytes into a clear
// error, and an oversize header into a refusal before any pixel is allocated.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/picture/PictureDecoder.h"
#include "tests/engine/picture/TestPictures.h"

namespace engine {
namespace {

TEST(PictureDecoder, PngDecodesToTheExactPixelsTopRowFirst) {
    const RgbaPicture original = testing::patternPicture(3, 2);
    PictureDecode d = decodePicture(testing::encodePng(original), 1000);
    ASSERT_TRUE(d.picture) << d.error;
    EXPECT_EQ(d.picture->width, 3);
    EXPECT_EQ(d.picture->height, 2);
    EXPECT_EQ(d.picture->pixels, original.pixels);
    EXPECT_NE(d.picture->serial, 0u) << "a decoded picture has a serial of its own";
}

TEST(PictureDecoder, JpegDecodesToRgbaOfTheRightSize) {
    const RgbaPicture original = testing::patternPicture(8, 4);
    PictureDecode d = decodePicture(testing::encodeJpeg(original), 1000);
    ASSERT_TRUE(d.picture) << d.error;
    EXPECT_EQ(d.picture->width, 8);
    EXPECT_EQ(d.picture->height, 4);
    ASSERT_EQ(d.picture->pixels.size(), 8u * 4u * 4u);
    EXPECT_EQ(d.picture->pixels[3], 255);  // JPEG has no alpha: opaque
    // Lossy, but near the original colour.
    EXPECT_NEAR(d.picture->pixels[4 * 9 + 1], original.pixels[4 * 9 + 1], 24);
}

std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = 0xffffffffu;
    for (const char c : bytes) {
        crc ^= static_cast<std::uint8_t>(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string bigEndian(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

// A PNG chunk with a declared length (the real one unless told) and a right checksum.
std::string chunk(const std::string& type, const std::string& data, std::uint32_t length) {
    return bigEndian(length) + type + data + bigEndian(crc32(type + data));
}
std::string chunk(const std::string& type, const std::string& data) {
    return chunk(type, data, static_cast<std::uint32_t>(data.size()));
}

const std::string kPngSignature = "\x89PNG\r\n\x1a\n";

std::string pngHeader(std::uint32_t width, std::uint32_t height) {
    return kPngSignature +
           chunk("IHDR", bigEndian(width) + bigEndian(height) + std::string("\x08\x06\0\0\0", 5));
}

// The real JPEG with the size in its frame header replaced.
std::string jpegClaiming(std::uint16_t width, std::uint16_t height) {
    std::string jpeg = testing::encodeJpeg(testing::patternPicture(8, 8));
    for (std::size_t i = 0; i + 9 < jpeg.size(); ++i) {
        const auto marker = static_cast<std::uint8_t>(jpeg[i + 1]);
        if (static_cast<std::uint8_t>(jpeg[i]) == 0xff && (marker == 0xc0 || marker == 0xc2)) {
            jpeg[i + 5] = static_cast<char>(height >> 8);
            jpeg[i + 6] = static_cast<char>(height);
            jpeg[i + 7] = static_cast<char>(width >> 8);
            jpeg[i + 8] = static_cast<char>(width);
            return jpeg;
        }
    }
    ADD_FAILURE() << "no frame header";
    return jpeg;
}

TEST(PictureDecoder, AnOversizeHeaderIsRefusedBeforeThePixels) {
    // Each body is cut short: decoding it first would fail, so "too large" shows that the
    // header was read and judged before anything else.
    const std::pair<std::string, const char*> cases[] = {
        {pngHeader(4000, 4000) + chunk("IDAT", "\x78\x9c"), "picture too large (4000x4000)"},
        {pngHeader(100000, 2) + chunk("IDAT", "\x78\x9c"), "picture too large (100000x2)"},
        {pngHeader(0x7fffffff, 0x7fffffff) + chunk("IDAT", "\x78\x9c"),
         "picture could not be decoded (PNG: "},
        {jpegClaiming(4000, 4000), "picture too large (4000x4000)"},
        {jpegClaiming(60000, 3), "picture too large (60000x3)"},
    };
    for (const auto& [bytes, expected] : cases) {
        PictureDecode d = decodePicture(bytes, 1000 * 1000);
        EXPECT_FALSE(d.picture);
        EXPECT_TRUE(d.error.starts_with(expected)) << d.error << " instead of " << expected;
    }
    PictureDecode small = decodePicture(testing::encodePng(testing::patternPicture(3, 2)), 5);
    EXPECT_EQ(small.error, "picture too large (3x2)");
}

TEST(PictureDecoder, BytesThatAreNoPictureFailWithAClearError) {
    const std::string png = testing::encodePng(testing::patternPicture(4, 4));
    const std::string jpeg = testing::encodeJpeg(testing::patternPicture(16, 16));
    std::string badCrc = png;
    badCrc[20] ^= 0x55;  // inside the header chunk
    const std::string cases[] = {
        "",
        "hello",
        "<html>Not found</html>",
        std::string(64, '\0'),
        png.substr(0, png.size() / 2),
        badCrc,
        jpeg.substr(0, 4),
        // A 1x1 header and then a data chunk that claims two gigabytes.
        pngHeader(1, 1) + chunk("IDAT", "\x78\x9c", 0x7fffffffu),
        pngHeader(1, 1) + chunk("IEND", ""),
        kPngSignature,
    };
    for (const std::string& bytes : cases) {
        PictureDecode d = decodePicture(bytes, 1000);
        EXPECT_FALSE(d.picture) << bytes.size() << " bytes";
        EXPECT_TRUE(d.error.starts_with("picture could not be decoded (")) << d.error;
    }
}

}  // namespace
}  // namespace engine
