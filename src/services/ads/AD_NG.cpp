#include "services/ads/AD_NG.h"

#include "frame/MyUtil.h"
#include "runtime/Stage.h"
#include "runtime/ports/Store.h"

#include <algorithm>

namespace vumo {

namespace {

constexpr int TIMEOUT_MS = 10000;
constexpr int RETRY_MS = 15000;
// A real list holds a few dozen hosts and paths. More than this, or longer, comes from a broken or hostile server.
constexpr std::size_t MOST_ENTRIES = 256;
constexpr std::size_t LONGEST_ENTRY = 512;

/// Printable ASCII only: an address in a web view is written in nothing else, so no other entry could ever match.
bool canBeAddressPart(std::string_view entry) {
    return entry.size() <= LONGEST_ENTRY && std::ranges::all_of(entry, [](char c) { return c >= ' ' && c <= '~'; });
}

} // namespace

AD_NG::AD_NG(const std::string& domain)
    : url("http://" + domain + "/api_v1/ad_ng_list.php"), store(stage().ports.stores.open("ng_ad_string")) {
    if (store.get("ngArray").isMissing())
        store.set("ngArray", StoreValue::List());
    check_start();
}

std::vector<std::string> AD_NG::get_ng_list() const {
    std::vector<std::string> entries;
    if (const auto* stored = store.get("ngArray").list())
        for (const StoreValue& entry : *stored)
            if (entry.text())
                entries.push_back(*entry.text());
    return entries;
}

void AD_NG::check_start() {
    request = stage().ports.web.get(url + "?xram=" + xram.next(1000), [this](const std::optional<std::string>& body) {
        body ? _complete(*body) : _error();
    });
    timeout_timer.start(TIMEOUT_MS, 1, [this] { _error(); });
}

void AD_NG::_complete(const std::string& body) {
    timeout_timer.stop();
    send_timer.stop();
    const std::string_view text = MyUtil::trim(body);
    if (text.empty())
        return;
    StoreValue::List entries;
    for (const std::string_view line : MyUtil::split(text, "\r\n"))
        if (entries.size() < MOST_ENTRIES && canBeAddressPart(line))
            entries.emplace_back(std::string(line));
    // An answer with nothing usable in it is as good as an empty one.
    if (entries.empty())
        return;
    store.set("ngArray", std::move(entries));
    store.flush();
}

void AD_NG::_error() {
    timeout_timer.stop();
    request.reset();
    if (send_timer.isRunning())
        return;
    send_timer.start(RETRY_MS, Timer::FOREVER, [this] {
        if (!request)
            check_start();
    });
}

} // namespace vumo
