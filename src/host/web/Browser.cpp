#include "host/web/Browser.h"

namespace vumo {

namespace {

/// STAND-IN: every page fails.
class FailingView : public WebView {
public:
    explicit FailingView(HttpClient& client) : http(client) {}
    void load(const std::string& url) override {
        request = http.get(url, [this](const auto&) { onError(); });
    }
    void stop() override { request.reset(); }
    void setViewport(const Rect&) override {}
    std::string title() const override { return ""; }
    std::string location() const override { return ""; }

private:
    HttpClient& http;
    std::unique_ptr<WebRequest> request;
};

} // namespace

std::unique_ptr<WebRequest> Browser::get(const std::string& url, Answer onAnswer) {
    return http.get(url, [onAnswer](std::optional<HttpClient::Page> page) {
        onAnswer(page ? std::optional(std::move(page->body)) : std::nullopt);
    });
}

std::unique_ptr<WebView> Browser::createView() {
    return std::make_unique<FailingView>(http);
}

} // namespace vumo
