/*
 * Encodes byte by byte, so a character of several bytes becomes several %XX groups.
 */
#include "services/Url.h"

namespace vumo {

std::string percentEncode(std::string_view text, std::string_view kept) {
    constexpr char HEX[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char letter : text) {
        // Without the cast, a byte above 0x7F could index HEX negatively; 0xE3 gives 14 and 3,
        // hence "%E3".
        const auto byte = static_cast<unsigned char>(letter);
        const bool isPlain =
            (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
        if (isPlain || kept.find(letter) != std::string_view::npos)
            encoded += letter;
        else
            encoded += {'%', HEX[byte >> 4], HEX[byte & 15]};
    }
    return encoded;
}

} // namespace vumo
