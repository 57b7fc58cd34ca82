#pragma once

#include "adserver/AdServer.h"

#include <map>

namespace vumo {

using Query = std::map<std::string, std::string>;

/// What the stand-in server, reached as `host`, answers to a path and its query.
AdServer::Answer answerFor(const std::string& path, const Query& query, const std::string& host);

} // namespace vumo
