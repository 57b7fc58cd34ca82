/*
 * Asks the server for the link while movie_url is empty; a request that yields no body leaves it
 * empty, so a later call can ask again.
 */
#include "services/MyMovie.h"

#include "runtime/Stage.h"

namespace vumo {

void MyMovie::_get_movie_url(const std::string& domain, int appID) {
    if (!movie_url.empty())
        return;
    const std::string url = "http://" + domain + "/api_v1/get_movie_urlstall.php?ram=" + ram.next(99999) +
                            "&app_id=" + std::to_string(appID);
    request = stage().ports.web.get(url, [this](const std::optional<std::string>& body) {
        if (body)
            movie_url = *body;
    });
}

} // namespace vumo
