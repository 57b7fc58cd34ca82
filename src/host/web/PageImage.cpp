/*
 * Turns page sources and finished page images into flat bytes and back. Everything is written as a
 * 32-bit count followed by that many raw elements, in the machine's own byte order and layout, so
 * writer and reader must agree on both. Each parse takes the fields in the order in which its
 * serialise puts them and gives nothing if any is cut short or out of range.
 */
#include "host/web/PageImage.h"

#include <cstring>

namespace vumo {

namespace {

// The items are copied byte for byte, so T must hold no pointers, and the count must fit in 32
// bits. The text "abc" becomes 7 bytes: four for the count 3, then the letters.
template <class T>
void put(std::string& bytes, const T* items, std::size_t count) {
    const auto length = static_cast<std::uint32_t>(count);
    bytes.append(reinterpret_cast<const char*>(&length), sizeof length);
    bytes.append(reinterpret_cast<const char*>(items), count * sizeof(T));
}

// Reads one list and moves bytes past it. After a failure the count may already be gone from
// bytes, so the caller has to give up.
template <class List>
bool take(std::string_view& bytes, List& items) {
    std::uint32_t count = 0;
    if (bytes.size() < sizeof count)
        return false;
    std::memcpy(&count, bytes.data(), sizeof count);
    bytes.remove_prefix(sizeof count);
    const std::size_t size = count * sizeof(items[0]);
    // Checked before the resize, so that a false count does not claim memory: 1000 four-byte items
    // need 4000 bytes to be there.
    if (bytes.size() < size)
        return false;
    items.resize(count);
    bytes.copy(reinterpret_cast<char*>(items.data()), size);
    bytes.remove_prefix(size);
    return true;
}

void put(std::string& bytes, const std::string& text) {
    put(bytes, text.data(), text.size());
}

/// A count, as a list of one.
void putCount(std::string& bytes, std::size_t count) {
    const auto length = static_cast<std::uint32_t>(count);
    put(bytes, &length, 1);
}

bool takeCount(std::string_view& bytes, std::uint32_t& count) {
    std::vector<std::uint32_t> counts;
    // A list of any other length is refused, so counts[0] exists below.
    if (!take(bytes, counts) || counts.size() != 1)
        return false;
    count = counts[0];
    return true;
}

} // namespace

std::string PageSource::serialise() const {
    std::string bytes;
    put(bytes, html);
    for (const auto& [address, file] : pictures) {
        put(bytes, address);
        put(bytes, file);
    }
    return bytes;
}

std::optional<PageSource> PageSource::parse(std::string_view bytes) {
    PageSource source;
    if (!take(bytes, source.html))
        return std::nullopt;
    // The pairs have no count; they run to the end of the bytes. If an address comes twice, the
    // later file replaces the earlier.
    while (!bytes.empty()) {
        std::string address, file;
        if (!take(bytes, address) || !take(bytes, file))
            return std::nullopt;
        source.pictures[address] = std::move(file);
    }
    return source;
}

// The height is left out, as parse works it out from the width and the number of pixels. The
// pictures need a count because the links follow them; the links come last and run to the end.
std::string PageImage::serialise() const {
    std::string bytes;
    put(bytes, title);
    put(bytes, &pixels.width, 1);
    put(bytes, pixels.data.data(), pixels.data.size());
    putCount(bytes, pictures.size());
    for (const std::string& address : pictures)
        put(bytes, address);
    for (const Link& link : links) {
        put(bytes, &link.area, 1);
        put(bytes, link.url);
    }
    return bytes;
}

std::optional<PageImage> PageImage::parse(std::string_view bytes) {
    PageImage page;
    std::vector<int> width;
    // The order of the tests matters: the width must exist before it is read and be above 0 before
    // it divides. At least one full row is required, so the height is never 0: 307200 pixels at
    // width 640 give 480.
    if (!take(bytes, page.title) || !take(bytes, width) || !take(bytes, page.pixels.data) || width.size() != 1 ||
        width[0] <= 0 || width[0] > LONGEST_SIDE_PIXELS || std::ssize(page.pixels.data) < width[0] ||
        std::ssize(page.pixels.data) / width[0] > LONGEST_SIDE_PIXELS)
        return std::nullopt;
    page.pixels.width = width[0];
    page.pixels.height = static_cast<int>(page.pixels.data.size() / width[0]);
    std::uint32_t pictures = 0;
    if (!takeCount(bytes, pictures))
        return std::nullopt;
    for (std::string address; pictures > 0; --pictures) {
        if (!take(bytes, address))
            return std::nullopt;
        page.pictures.push_back(address);
    }
    for (std::vector<Rect> area; !bytes.empty();) {
        std::string url;
        // The area is written as a list of one, so its length is checked before area[0] is used.
        if (!take(bytes, area) || !take(bytes, url) || area.size() != 1)
            return std::nullopt;
        page.links.push_back({area[0], url});
    }
    return page;
}

} // namespace vumo
