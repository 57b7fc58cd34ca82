#pragma once

#include "runtime/Timer.h"
#include "runtime/ports/Web.h"
#include "services/CacheBuster.h"

#include <vector>

namespace vumo {

class Store;

/// The ad link list: pieces of addresses whose links stay inside an ad's web view. It is fetched once a run.
class AD_NG {
public:
    explicit AD_NG(const std::string& domain);

    /// The list of this run or, until that has come, of an earlier one.
    std::vector<std::string> get_ng_list() const;

    const std::string url;

private:
    void check_start();
    void _complete(const std::string& body);
    void _error();

    Store& store;
    CacheBuster xram;
    std::unique_ptr<WebRequest> request;
    Timer timeout_timer;
    Timer send_timer;
};

} // namespace vumo
