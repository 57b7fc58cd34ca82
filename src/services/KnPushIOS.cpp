/*
 * Reads the push environment from the application descriptor once, at construction, and registers
 * the device's token under it. _regist asks the device for a token, and the token's arrival sends
 * the request.
 */
#include "services/KnPushIOS.h"

#include "frame/MyUtil.h"
#include "runtime/Stage.h"
#include "runtime/ports/Clock.h"
#include "runtime/ports/Device.h"
#include "services/Url.h"

namespace vumo {

KnPushIOS::KnPushIOS(std::string appId, std::string clientId, std::string host)
    : app_id(std::move(appId)), client_id(std::move(clientId)), domain(std::move(host)),
      apn_div(pushEnvironment(stage().ports.device.facts().applicationDescriptor)) {}

std::string KnPushIOS::pushEnvironment(std::string descriptor) {
    // Blanks go first so that layout cannot hide an entry. The last one takes several bytes in
    // UTF-8, hence the erase by size.
    for (const std::string_view blank : {"\n", "\r", "\t", " ", "　"})
        for (std::size_t at = 0; (at = descriptor.find(blank, at)) != std::string::npos;)
            descriptor.erase(at, blank.size());
    for (const std::string environment : {"production", "development"}) {
        const std::string entry = "<string>" + environment + "</string>";
        // An entry that is commented out must not count, so it is cut before the search. If both
        // environments remain, production wins.
        MyUtil::replaceFirst(descriptor, "<!--" + entry + "-->", "");
        if (descriptor.find(entry) != std::string::npos)
            return environment;
    }
    return "";
}

void KnPushIOS::_regist() {
    constexpr int QUIET_SECONDS = 60;
    const std::int64_t now = stage().ports.clock.nowSeconds();
    // A regDate of 0 means no call has got this far yet.
    if (apn_div.empty() || (regDate != 0 && now - regDate < QUIET_SECONDS))
        return;
    regDate = now;
    if (Device& device = stage().ports.device; device.supportsRemotePush()) {
        // The token may come after this object is gone, so the callback holds it weakly.
        device.subscribeToPush([registration = Weak(this)](const std::string& token) {
            if (registration)
                registration->sendToken(token);
        });
    }
}

void KnPushIOS::sendToken(const std::string& token) {
    const std::string url = "http://" + domain + "/APN/regist.php?registration_id=" + percentEncode(token) +
                            "&app_id=" + app_id + "&client_id=" + client_id + "&apn_div=" + apn_div;
    request = stage().ports.web.get(url, [](const auto&) {});
}

} // namespace vumo
