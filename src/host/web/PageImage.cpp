#include "host/web/PageImage.h"

#include <cstring>

namespace vumo {

namespace {

template <class T>
void put(std::string& bytes, const T* items, std::size_t count) {
    const auto length = static_cast<std::uint32_t>(count);
    bytes.append(reinterpret_cast<const char*>(&length), sizeof length);
    bytes.append(reinterpret_cast<const char*>(items), count * sizeof(T));
}

template <class List>
bool take(std::string_view& bytes, List& items) {
    std::uint32_t count = 0;
    if (bytes.size() < sizeof count)
        return false;
    std::memcpy(&count, bytes.data(), sizeof count);
    bytes.remove_prefix(sizeof count);
    const std::size_t size = count * sizeof(items[0]);
    if (bytes.size() < size)
        return false;
    items.resize(count);
    bytes.copy(reinterpret_cast<char*>(items.data()), size);
    bytes.remove_prefix(size);
    return true;
}

} // namespace

std::string PageImage::serialise() const {
    std::string bytes;
    put(bytes, title.data(), title.size());
    put(bytes, &pixels.width, 1);
    put(bytes, pixels.data.data(), pixels.data.size());
    for (const Link& link : links) {
        put(bytes, &link.area, 1);
        put(bytes, link.url.data(), link.url.size());
    }
    return bytes;
}

std::optional<PageImage> PageImage::parse(std::string_view bytes) {
    PageImage page;
    std::vector<int> width;
    if (!take(bytes, page.title) || !take(bytes, width) || !take(bytes, page.pixels.data) || width.size() != 1 ||
        width[0] <= 0 || std::ssize(page.pixels.data) < width[0])
        return std::nullopt;
    page.pixels.width = width[0];
    page.pixels.height = static_cast<int>(page.pixels.data.size() / width[0]);
    for (std::vector<Rect> area; !bytes.empty();) {
        std::string url;
        if (!take(bytes, area) || !take(bytes, url) || area.size() != 1)
            return std::nullopt;
        page.links.push_back({area[0], url});
    }
    return page;
}

} // namespace vumo
