/*
 * Stencils one image onto another and writes an image as a PNG file. The encoder lays out the
 * rows, compresses them in one go and wraps the results in chunks, all in memory.
 */
#include "runtime/Pixels.h"

#include <stdexcept>
#include <zlib.h>

namespace vumo {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the low 32 bits, highest byte first, as PNG wants: 640 becomes 0, 0, 2, 128.
void appendWord(Bytes& bytes, std::size_t word) {
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<std::uint8_t>(word >> shift));
}

void appendChunk(Bytes& file, std::string_view type, const Bytes& content) {
    appendWord(file, content.size());
    // The checksum covers the type and the content but not the length, so it starts here.
    const std::size_t start = file.size();
    for (const char letter : type)
        file.push_back(static_cast<std::uint8_t>(letter));
    file.insert(file.end(), content.begin(), content.end());
    appendWord(file, crc32_z(0, file.data() + start, file.size() - start));
}

} // namespace

void Pixels::threshold(const Pixels& stencil, int left, int top, std::uint8_t limit, Color paint) {
    for (int y = 0; y < stencil.height; ++y)
        for (int x = 0; x < stencil.width; ++x)
            if (stencil.at(x, y).red < limit && contains(left + x, top + y))
                at(left + x, top + y) = paint;
}

std::vector<std::uint8_t> Pixels::encodePng() const {
    constexpr std::uint8_t UNFILTERED = 0, BIT_DEPTH = 8, RGBA = 6;
    Bytes rows;
    for (int y = 0; y < height; ++y) {
        // Copies the colours as raw bytes, so Color must be laid out as four bytes in the order
        // red, green, blue, alpha.
        const auto* row = reinterpret_cast<const std::uint8_t*>(data.data() + static_cast<std::size_t>(y) * width);
        rows.push_back(UNFILTERED);
        rows.insert(rows.end(), row, row + width * sizeof(Color));
    }
    // The size goes in as the room available, enough for the worst case, and comes back as the
    // bytes used; hence the resize below.
    uLongf packedSize = compressBound(rows.size());
    Bytes packed(packedSize);
    if (compress2(packed.data(), &packedSize, rows.data(), rows.size(), Z_BEST_SPEED) != Z_OK)
        throw std::runtime_error("cannot compress a picture");
    packed.resize(packedSize);

    Bytes header;
    appendWord(header, width);
    appendWord(header, height);
    // The three zeros name PNG's standard compression, its standard filter method and no
    // interlacing.
    for (const int value : {int{BIT_DEPTH}, int{RGBA}, 0, 0, 0})
        header.push_back(static_cast<std::uint8_t>(value));

    Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    appendChunk(file, "IHDR", header);
    appendChunk(file, "IDAT", packed);
    appendChunk(file, "IEND", {});
    return file;
}

} // namespace vumo
