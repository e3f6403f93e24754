/*
 * Runs another program for a test and collects what it prints. The constructor spawns it with both
 * output streams going to one file in a scratch folder, output() reads that file at any time, and
 * exitCode() polls for the end with eventually(). The destructor relies on exitCode() to collect
 * the process, so that none outlives its object.
 */
#include "tests/desktop/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace tests {
using namespace std::chrono_literals;

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 1min;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

Process::Process(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    // The pointers lead into the words of command, which must stay unchanged until the spawn
    // below. The list ends with a null pointer, as argv requires.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    // The actions run in this order in the child. Standard error then shares the open file and its
    // write position with standard output, so neither overwrites the other.
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, folder_.write("output", "").c_str(), O_WRONLY,
                                     0);
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    const int failure = posix_spawnp(&id_, arguments.front(), &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (failure) throw std::runtime_error("cannot start " + command.front());
}

Process::~Process() {
    for (const int signal : {SIGTERM, SIGKILL}) {
        // Zero means already collected. It must not reach kill(), where 0 stands for the caller's
        // whole process group.
        if (id_ == 0) return;
        kill(id_, signal);
        exitCode();
    }
}

std::optional<int> Process::exitCode() {
    int status = 0;
    if (id_ == 0 || !eventually([&] { return waitpid(id_, &status, WNOHANG) == id_; })) return std::nullopt;
    // Once collected, the number may be given to another process. After a timeout it is kept, so
    // the caller can wait again or send a stronger signal.
    id_ = 0;
    return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
}

std::string Process::output() const {
    std::ifstream file(folder_.path() / "output");
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace tests
