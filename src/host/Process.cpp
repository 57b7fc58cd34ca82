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
    // It gets the standard streams and nothing else of what the game holds, whatever a library left open.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    if (pid_t child = 0; posix_spawnp(&child, words[0], &files, nullptr, words.data(), environ) == 0)
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    else
        std::cerr << "cannot start " << command[0] << "\n";
    posix_spawn_file_actions_destroy(&files);
}

} // namespace vumo
