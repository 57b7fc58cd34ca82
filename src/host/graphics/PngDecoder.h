#pragma once

#include "runtime/ports/ImageDecoder.h"

#include <cstdint>

namespace vumo {

/// Reads picture files through SDL2_image.
class PngDecoder : public ImageDecoder {
public:
    PngDecoder();
    Pixels decode(const std::string& path) override;
    /// Nothing for bytes that are not a PNG, JPEG or GIF picture. Web pages come from outside and use no other kind,
    /// so the other decoders are kept out of their reach. Nothing either for a picture whose header claims more than
    /// `mostPixels`: that is read before anything is decoded, so that a few bytes cannot make the decoder ask for more
    /// memory than there is.
    std::optional<Pixels> decodeBytes(const std::string& bytes, std::uint64_t mostPixels);
};

} // namespace vumo
