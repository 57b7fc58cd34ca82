#pragma once

#include "runtime/ports/ImageDecoder.h"

namespace vumo {

/// Reads picture files through SDL2_image.
class PngDecoder : public ImageDecoder {
public:
    PngDecoder();
    Pixels decode(const std::string& path) override;
    /// Nothing for bytes that are no picture.
    std::optional<Pixels> decodeBytes(const std::string& bytes);
};

} // namespace vumo
