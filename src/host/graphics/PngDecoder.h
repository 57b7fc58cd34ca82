#pragma once

#include "runtime/ports/ImageDecoder.h"

namespace vumo {

/// Reads picture files through SDL2_image.
class PngDecoder : public ImageDecoder {
public:
    PngDecoder();
    Pixels decode(const std::string& path) override;
};

} // namespace vumo
