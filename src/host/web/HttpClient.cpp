/*
 * Runs GET requests side by side on one curl multi handle without blocking. Each Transfer enters
 * itself in the client's list; pump lets curl work and has ended transfers keep their result, and
 * deliver later hands the results to the callers. Destroying a Transfer cancels it, and as that
 * reaches into the client, the client must outlive its transfers.
 */
#include "host/web/HttpClient.h"

#include <algorithm>
#include <climits>
#include <curl/curl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <utility>

/// curl opens socket pairs of its own, one to wake a set of transfers with and one for each name that it looks up, and
/// offers no way to have them closed on exec. Every socket pair of the game's process is made here, in the C library's
/// place, closed on exec from the start.
extern "C" int socketpair(int domain, int type, int protocol, int pair[2]) {
    // Goes straight to the kernel, because a call to socketpair would end up here again. The
    // caller's own type flags are kept.
    return static_cast<int>(syscall(SYS_socketpair, domain, type | SOCK_CLOEXEC, protocol, pair));
}

namespace vumo {

namespace {

// Covers the whole transfer, redirects included, not each connection.
constexpr long TIMEOUT_MS = 15000;
constexpr long MOST_REDIRECTS = 5;

} // namespace

class HttpClient::Transfer : public WebRequest {
public:
    Transfer(HttpClient& owner, const std::string& url, Answer answer) : client(owner), onAnswer(std::move(answer)) {
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MOST_REDIRECTS);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, TIMEOUT_MS);
        // Keeps curl from using signals for its timeouts, which would act on the whole process.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Lets a cancelled transfer go without waiting for a name lookup that still runs in curl's
        // thread.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
        curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, &openSocket);
        // Lets pump find the transfer again from the bare curl handle.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &append);
        curl_multi_add_handle(client.multi, easy);
        client.transfers.push_back(this);
        ++client.underWay;
    }

    ~Transfer() override {
        // The slot is emptied rather than erased, since an answer may destroy transfers while
        // deliver is walking the list by index.
        std::ranges::replace(client.transfers, this, nullptr);
        release();
    }

    // Keeps a page only for a 2xx status: 204 / 100 is 2, but 404 / 100 is 4 and leaves page
    // empty, as does any curl error. The address must be copied before release, as curl frees it
    // with the handle.
    void finish(CURLcode result) {
        long status = 0;
        char* url = nullptr;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &url);
        if (result == CURLE_OK && status / 100 == 2)
            page = {std::move(body), url};
        release();
    }

    /// May destroy this transfer.
    void report() {
        // A null handle marks a transfer that has ended. The answer is taken out before it is
        // called, so that it comes once at most and does not run from a member that it may
        // destroy.
        if (!easy && onAnswer)
            std::exchange(onAnswer, nullptr)(std::move(page));
    }

private:
    /// As curl would, but closed on exec, so that the programs that the game starts hold none of its connections.
    static curl_socket_t openSocket(void*, curlsocktype, curl_sockaddr* address) {
        return socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    }

    // Taking fewer bytes than were offered makes curl abort the transfer, so a body that grows
    // past LARGEST_BODY ends as a failure, not as a cut-off page.
    static std::size_t append(char* bytes, std::size_t, std::size_t count, void* body) {
        return static_cast<std::string*>(body)->append(bytes, count).size() <= Web::LARGEST_BODY ? count : 0;
    }

    // Runs once for a transfer, whether finish or the destructor comes first, so underWay is not
    // lowered twice. The handle must leave the multi handle before it is cleaned up.
    void release() {
        if (!easy)
            return;
        curl_multi_remove_handle(client.multi, easy);
        curl_easy_cleanup(std::exchange(easy, nullptr));
        --client.underWay;
    }

    HttpClient& client;
    Answer onAnswer;
    CURL* easy = curl_easy_init();
    std::string body;
    std::optional<Page> page;
};

HttpClient::HttpClient() : multi(curl_multi_init()) {}

HttpClient::~HttpClient() {
    curl_multi_cleanup(multi);
}

std::unique_ptr<WebRequest> HttpClient::get(const std::string& url, Answer onAnswer) {
    return std::make_unique<Transfer>(*this, url, std::move(onAnswer));
}

bool HttpClient::pump() {
    if (underWay == 0)
        return false;
    int left = 0;
    curl_multi_perform(multi, &left);
    while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The result is passed by value, since the message is no longer valid once finish has
        // removed the handle.
        transfer->finish(message->data.result);
    }
    return underWay > 0;
}

std::vector<int> HttpClient::wait(const std::vector<int>& descriptors, std::chrono::milliseconds most) {
    std::vector<curl_waitfd> also;
    for (const int descriptor : descriptors)
        also.push_back({descriptor, CURL_WAIT_POLLIN, 0});
    // Polls for the full time even with no transfer under way. The time is clamped to what an int
    // holds; a negative one becomes 0 and returns at once.
    curl_multi_poll(multi, also.data(), static_cast<unsigned>(also.size()),
                    static_cast<int>(std::clamp<std::int64_t>(most.count(), 0, INT_MAX)), nullptr);
    std::vector<int> readable;
    for (const curl_waitfd& each : also)
        if (each.revents & CURL_WAIT_POLLIN)
            readable.push_back(each.fd);
    return readable;
}

void HttpClient::deliver() {
    // Goes by index up to the current size, as an answer may start a request that lengthens the
    // list. Such a new transfer still has its handle, so report passes over it.
    for (std::size_t i = 0; i < transfers.size(); ++i)
        if (transfers[i])
            transfers[i]->report();
    std::erase(transfers, nullptr);
}

} // namespace vumo
