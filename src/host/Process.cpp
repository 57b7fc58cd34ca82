#include "host/Process.h"

#include <iostream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vumo {

void launchDetached(std::vector<std::string> command) {
    std::vector<char*> words;
    for (std::string& word : command)
        words.push_back(word.data());
    words.push_back(nullptr);
    if (pid_t child = 0; posix_spawnp(&child, words[0], nullptr, nullptr, words.data(), environ) == 0)
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    else
        std::cerr << "cannot start " << command[0] << "\n";
}

} // namespace vumo
