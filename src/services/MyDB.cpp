/*
 * Reports the installation in one web request and records in the store that an answer came.
 */
#include "services/MyDB.h"

#include "runtime/Stage.h"
#include "runtime/ports/Store.h"

namespace vumo {

void MyDB::_install(const std::string& domain, const std::string& appPrefix, Store& so, System os) {
    const std::string url = "http://" + domain + "/install/" + appPrefix + "_install.php?ram=" + ram.next(99999) +
                            "&os=" + std::to_string(static_cast<int>(os));
    // The store is captured by reference, so it must outlive the request. Without a body the key
    // stays unset; the text of a body is not looked at.
    request = stage().ports.web.get(url, [&so](const std::optional<std::string>& body) {
        if (!body)
            return;
        so.set("install", 1.0);
        so.flush();
    });
}

} // namespace vumo
