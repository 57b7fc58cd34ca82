#pragma once

#include "runtime/ports/Web.h"
#include "services/CacheBuster.h"

namespace vumo {

/// Fetches the link that every shared text ends with.
class MyMovie {
public:
    /// The server's answer exactly as it came; empty until then.
    std::string movie_url;

    /// Asks for the link unless it is known already.
    void _get_movie_url(const std::string& domain, int appID);

private:
    CacheBuster ram;
    std::unique_ptr<WebRequest> request;
};

} // namespace vumo
