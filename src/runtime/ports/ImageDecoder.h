#pragma once

#include "runtime/Pixels.h"

#include <string>

namespace vumo {

/// Reads picture files.
class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;

    /// May be called from any thread. A file that cannot be read is an error that names it.
    virtual Pixels decode(const std::string& path) = 0;
};

} // namespace vumo
