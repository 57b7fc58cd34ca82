#pragma once

#include <string>
#include <vector>

namespace vumo {

/// Starts a program from the PATH and forgets it. The words reach it as they are, through no shell.
void launchDetached(std::vector<std::string> command);

} // namespace vumo
