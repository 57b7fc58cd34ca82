#include "services/ads/AD_NG.h"

#include "frame/MyUtil.h"
#include "runtime/Stage.h"
#include "runtime/ports/Store.h"

#include <algorithm>

namespace vumo {

namespace {

constexpr int TIMEOUT_MS = 10000;
constexpr int RETRY_MS = 15000;
// Every entry that can match holds a byte and, but for the last, the two that end its line, and the answer is no
// longer than the web port lets it be: so neither bound leaves out an entry that can match. On disk the list is at
// most three times the answer, when every byte is one that is not UTF-8 and is written as a replacement character.
constexpr std::size_t LONGEST_ENTRY = Web::LARGEST_BODY;
constexpr std::size_t MOST_ENTRIES = (Web::LARGEST_BODY + 2) / 3;

/// Whether the entry could be part of an address that a web view reports, as an ad slot compares it: trimmed, and
/// then neither empty nor holding a control character, which no address holds. Any other text may match: a host or
/// a path may be written in Japanese.
bool canMatch(std::string_view entry) {
    const std::string_view piece = MyUtil::trim(entry);
    return !piece.empty() && piece.size() <= LONGEST_ENTRY &&
           std::ranges::none_of(piece, [](unsigned char c) { return c < ' ' || c == 0x7F; });
}

/// A list that matches no address, and so sends every link to the browser, as an ad slot reads it: one entry that
/// trims to nothing. An empty list would keep every link inside its ad.
StoreValue::List matchingNothing() {
    return {StoreValue(std::string())};
}

} // namespace

AD_NG::AD_NG(const std::string& domain)
    : url("http://" + domain + "/api_v1/ad_ng_list.php"), store(stage().ports.stores.open("ng_ad_string")) {
    // The list is this store's one key of the game's, whatever else a hand has put beside it.
    store.adopt({"ngArray"});
    if (store.get("ngArray").isMissing())
        store.set("ngArray", StoreValue::List());
    check_start();
}

std::vector<std::string> AD_NG::get_ng_list() const {
    std::vector<std::string> entries;
    const auto* stored = store.get("ngArray").list();
    if (!stored)
        return entries;
    for (const StoreValue& entry : *stored)
        if (entry.text())
            entries.push_back(*entry.text());
    // A list that an earlier build or a hand has left with nothing but numbers and gaps still holds entries.
    if (entries.empty() && !stored->empty())
        entries.emplace_back();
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
    // What can never match may go, but an answer with lines in it must not leave the list empty.
    StoreValue::List entries;
    for (const std::string_view line : MyUtil::split(text, "\r\n"))
        if (entries.size() < MOST_ENTRIES && canMatch(line))
            entries.emplace_back(std::string(line));
    if (entries.empty())
        entries = matchingNothing();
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
