#pragma once

#include <string>

namespace vumo {

/// What the command line may change about the outside world.
struct Settings {
    /// The hosts of the ad server and of the push server, each with its port.
    std::string domain = "127.0.0.1:8095";
    std::string pushDomain = "127.0.0.1:8095";
    /// Links to an address that contains this stay inside a big ad's web view. Empty, it matches nothing.
    std::string adNetworkHost;
};

} // namespace vumo
