#pragma once

#include "runtime/ports/ImageDecoder.h"

namespace vumo {

/// Reads picture files through SDL2_image.
class PngDecoder : public ImageDecoder {
public:
    PngDecoder();
    Pixels decode(const std::string& path) override;
    /// Nothing for bytes that are not a PNG, JPEG or GIF picture. Web pages come from outside and use no other kind,
    /// so the other decoders are kept out of their reach.
    std::optional<Pixels> decodeBytes(const std::string& bytes);
};

} // namespace vumo
