#pragma once

#include "runtime/Owner.h"
#include "runtime/ports/Web.h"

namespace vumo {

/// Subscribes to remote notifications and hands the device's token to the push server.
class KnPushIOS : public Owner {
public:
    KnPushIOS(std::string appId, std::string clientId, std::string host);

    /// Does nothing where there is no remote push, or within a minute of the last call.
    void _regist();

    /// "production" or "development", as an application descriptor says; empty when it says neither.
    static std::string pushEnvironment(std::string descriptor);

private:
    void sendToken(const std::string& token);

    std::string app_id;
    std::string client_id;
    std::string domain;
    std::string apn_div;
    std::int64_t regDate = 0;
    std::unique_ptr<WebRequest> request;
};

} // namespace vumo
