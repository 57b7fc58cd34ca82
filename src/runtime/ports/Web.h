#pragma once

#include "runtime/Geometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vumo {

/// A request under way. Destroying it cancels it, also from inside its callback.
class WebRequest {
public:
    virtual ~WebRequest() = default;
};

/// A web page laid over the stage. It takes the touches on it; its callbacks come from Web::deliver.
class WebView {
public:
    virtual ~WebView() = default;

    virtual void load(const std::string& url) = 0;
    virtual void stop() = 0;
    /// In stage coordinates. A view is hidden by moving it off the visible area.
    virtual void setViewport(const Rect& viewport) = 0;
    virtual std::string title() const = 0;
    virtual std::string location() const = 0;

    std::function<void()> onComplete;
    std::function<void()> onError;
    /// Asked before a tapped link is followed; false cancels.
    std::function<bool(const std::string& target)> onLocationChanging;
};

/// The network. Nothing here blocks a frame.
class Web {
public:
    /// Gets the body of a good answer, or nothing after any error, a status outside 2xx included.
    using Answer = std::function<void(std::optional<std::string> body)>;
    /// The longest body that an answer has; a longer one is an error.
    static constexpr std::size_t LARGEST_BODY = 1 << 20;

    virtual ~Web() = default;

    [[nodiscard]] virtual std::unique_ptr<WebRequest> get(const std::string& url, Answer onAnswer) = 0;
    virtual std::unique_ptr<WebView> createView() = 0;
    virtual void deliver() = 0;
};

} // namespace vumo
