/*
 * Picks a decoder by the first bytes of the input and gives back either a picture or an error
 * text. Both decoders take the same path: read the header, hold its size against the limits, and
 * only then allocate the pixels and decode them to RGBA. libpng reports failure through return
 * values, while libjpeg calls back into the handlers here, which jump to the setjmp in runJpeg.
 * The JPEG state therefore lives in a heap object owned by decodeJpeg, which is still whole after
 * such a jump.
 */
#include "engine/picture/PictureDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <png.h>

namespace engine {
namespace {

// A progressive JPEG may hold any number of scans, each a pass over the whole picture; real
// pictures have about ten. Far more is a file made to keep a decoder busy.
constexpr int kMaxJpegScans = 100;

PictureDecode failed(const std::string& why) {
    PictureDecode out;
    out.error = "picture could not be decoded (" + why + ")";
    return out;
}

// Checks the header's size against the allowance; empty when it is fine.
std::optional<PictureDecode> refuseSize(std::uint64_t width, std::uint64_t height,
                                        std::size_t maxPixels) {
    if (width == 0 || height == 0) return failed("it has no pixels");
    // The sides are tested before the product, so the multiplication only runs on values up to
    // 8192 and cannot overflow. With the default allowance of 16777216 pixels, 8192x2048 just fits
    // and 8192x2049 is refused.
    if (width > static_cast<std::uint64_t>(kMaxPictureSide) ||
        height > static_cast<std::uint64_t>(kMaxPictureSide) || width * height > maxPixels) {
        PictureDecode out;
        out.error =
            "picture too large (" + std::to_string(width) + "x" + std::to_string(height) + ")";
        return out;
    }
    return std::nullopt;
}

PictureDecode decodePng(std::span<const std::uint8_t> bytes, std::size_t maxPixels) {
    png_image image;
    // libpng expects a zeroed struct with its version filled in before the first read call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    // The simplified interface keeps libpng's own error jumps inside libpng.
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        return failed(std::string("PNG: ") + image.message);
    }
    if (auto refused = refuseSize(image.width, image.height, maxPixels)) {
        // A successful begin leaves libpng holding read state, which must be released here because
        // the finishing read is never reached.
        png_image_free(&image);
        return std::move(*refused);
    }
    // Choosing the format between the two read calls makes libpng convert whatever the file holds
    // to four 8-bit channels. PNG_IMAGE_SIZE depends on it, so it has to be set before the buffer
    // is sized.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        const std::string why = image.message;
        png_image_free(&image);
        return failed("PNG: " + why);
    }
    PictureDecode out;
    out.picture.emplace(static_cast<int>(image.width), static_cast<int>(image.height),
                        std::move(pixels));
    return out;
}

// libjpeg knows only the jpeg_error_mgr, and the callbacks cast that pointer back to the whole
// struct, so `manager` must stay the first member.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that error_exit does not return, and its default one ends the process. This one
// writes the message first, then lands in runJpeg.
[[noreturn]] void jpegFailed(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    info->err->format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Warnings (extra bytes, a premature end) still give a picture; nothing is printed.
void jpegMessage(j_common_ptr, int) {}

// Called by libjpeg as decoding advances. Scan 100 still passes; reaching scan 101 abandons the
// picture through the same jump as an error.
void jpegProgress(j_common_ptr info) {
    auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number > kMaxJpegScans) {
        auto* errors = reinterpret_cast<JpegErrors*>(info->err);
        std::snprintf(errors->message, sizeof errors->message, "more than %d scans", kMaxJpegScans);
        std::longjmp(errors->jump, 1);
    }
}

// Everything that must outlive a longjmp sits outside the function that calls setjmp.
struct JpegDecode {
    jpeg_decompress_struct info;
    JpegErrors errors;
    jpeg_progress_mgr progress;
    std::vector<std::uint8_t> pixels;
    bool created = false;

    ~JpegDecode() {
        // `created` stays false when creation itself fails, so an unfinished struct is not
        // destroyed.
        if (created) jpeg_destroy_decompress(&info);
    }
};

bool runJpeg(JpegDecode& d, std::span<const std::uint8_t> bytes, std::size_t maxPixels,
             std::optional<PictureDecode>& refused) {
    // Returns 0 on the direct call; a longjmp from a callback comes back here with 1 and the
    // message already written. Keep locals with destructors out of this function, since a jump
    // would skip them.
    if (setjmp(d.errors.jump)) return false;
    jpeg_create_decompress(&d.info);
    d.created = true;
    // Hooked up after creation, because jpeg_create_decompress clears the struct apart from a few
    // fields such as `err`.
    d.progress.progress_monitor = &jpegProgress;
    d.info.progress = &d.progress;
    jpeg_mem_src(&d.info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&d.info, TRUE);
    refused = refuseSize(d.info.image_width, d.info.image_height, maxPixels);
    if (refused) return false;
    // Reading the header picks a default output colour space, so the override goes after it and
    // before decompression starts.
    d.info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&d.info);
    const std::size_t row = static_cast<std::size_t>(d.info.output_width) * 4;
    d.pixels.resize(row * d.info.output_height);
    // jpeg_read_scanlines advances output_scanline, which both moves the row pointer and ends the
    // loop.
    while (d.info.output_scanline < d.info.output_height) {
        JSAMPROW rows[1] = {d.pixels.data() + row * d.info.output_scanline};
        jpeg_read_scanlines(&d.info, rows, 1);
    }
    jpeg_finish_decompress(&d.info);
    return true;
}

PictureDecode decodeJpeg(std::span<const std::uint8_t> bytes, std::size_t maxPixels) {
    auto d = std::make_unique<JpegDecode>();
    // The error manager has to be in place before runJpeg creates the decompressor, as creation
    // can already report an error.
    d->info.err = jpeg_std_error(&d->errors.manager);
    d->errors.manager.error_exit = &jpegFailed;
    d->errors.manager.emit_message = &jpegMessage;
    d->errors.message[0] = '\0';
    std::optional<PictureDecode> refused;
    if (!runJpeg(*d, bytes, maxPixels, refused)) {
        // False has two meanings: `refused` is filled when the size was turned down, otherwise the
        // message tells what libjpeg or the scan limit objected to.
        if (refused) return std::move(*refused);
        return failed(std::string("JPEG: ") + d->errors.message);
    }
    PictureDecode out;
    out.picture.emplace(static_cast<int>(d->info.output_width),
                        static_cast<int>(d->info.output_height), std::move(d->pixels));
    return out;
}

bool startsWith(std::span<const std::uint8_t> bytes, std::initializer_list<std::uint8_t> magic) {
    // The length test comes first so that short input is never read past its end.
    return bytes.size() >= magic.size() && std::equal(magic.begin(), magic.end(), bytes.begin());
}

}  // namespace

PictureDecode decodePicture(std::span<const std::uint8_t> bytes, std::size_t maxPixels) {
    if (bytes.empty()) return failed("no bytes");
    if (startsWith(bytes, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'})) {
        return decodePng(bytes, maxPixels);
    }
    if (startsWith(bytes, {0xff, 0xd8, 0xff})) return decodeJpeg(bytes, maxPixels);
    return failed("neither PNG nor JPEG");
}

PictureDecode decodePicture(std::string_view bytes, std::size_t maxPixels) {
    return decodePicture(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), maxPixels);
}

}  // namespace engine
