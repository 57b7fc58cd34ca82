#pragma once

#include "runtime/ports/Web.h"
#include "services/CacheBuster.h"

namespace vumo {

class Store;

/// Tells the server that the game was installed.
class MyDB {
public:
    enum class System { iOS = 1, Other = 2 };

    /// Sets the key "install" once the server has answered.
    void _install(const std::string& domain, const std::string& appPrefix, Store& so, System os);

private:
    CacheBuster ram;
    std::unique_ptr<WebRequest> request;
};

} // namespace vumo
