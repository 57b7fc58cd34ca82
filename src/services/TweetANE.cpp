/*
 * Passes a text, or a text with a PNG picture, to the device's share extension. Exceptions end
 * here: their message is returned like an answer, so callers can't tell the two apart by type.
 */
#include "services/TweetANE.h"

#include "runtime/Pixels.h"
#include "runtime/Stage.h"
#include "runtime/ports/Device.h"

namespace vumo::TweetANE {

namespace {

std::string call(const Share& share) {
    try {
        return stage().ports.device.callShareExtension(share);
    } catch (const std::exception& failure) {
        return failure.what();
    }
}

} // namespace

std::string tweet_text(const std::string& text) {
    return call({.message = text});
}

std::string tweet_img(const std::string& text, const Pixels& picture) {
    return call({text, "", picture.encodePng(), picture.width, picture.height});
}

} // namespace vumo::TweetANE
