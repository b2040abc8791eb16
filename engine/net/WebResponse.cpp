/*
 * Sorts a server's answer into success or failure by status, then size, then picture decoding; ok
 * is set only after all of them pass.
 */
#include "engine/net/WebResponse.h"

#include "engine/picture/PictureDecoder.h"

namespace engine {

WebResult resultFromResponse(const WebRequest& request, int status, std::string body) {
    WebResult result;
    result.status = status;
    result.body = std::move(body);
    // Tested first, so a 404 reports "HTTP 404" and keeps its body even when a picture was wanted.
    if (status < 200 || status > 299) {
        result.error = "HTTP " + std::to_string(status);
        return result;
    }
    if (result.body.size() > request.maxBodyBytes) {
        result.error = "body larger than " + std::to_string(request.maxBodyBytes) + " bytes";
        result.body.clear();
        return result;
    }
    if (request.wantPicture) {
        PictureDecode decode = decodePicture(result.body, request.maxPicturePixels);
        // The status and raw body stay in the result beside the decoder's error.
        if (!decode.picture) {
            result.error = std::move(decode.error);
            return result;
        }
        result.picture = std::move(*decode.picture);
    }
    result.ok = true;
    return result;
}

}  // namespace engine
