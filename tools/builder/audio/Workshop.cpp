/*
 * Gives external programs a temporary folder of their own, which lasts as long as the object.
 * Callers put input files in, run a command there and take the results out before the workshop
 * goes.
 */
#include "audio/Workshop.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

namespace builder {
namespace {

constexpr char kLog[] = "log";

}  // namespace

Workshop::Workshop() {
    std::string pattern = fs::temp_directory_path() / "zorvanta-sound-XXXXXX";
    // mkdtemp writes the name it chose into the pattern itself.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    folder_ = pattern;
}

Workshop::~Workshop() {
    std::error_code ignored;
    // A destructor must not throw, so a failed removal is passed over.
    fs::remove_all(folder_, ignored);
}

std::string Workshop::run(const std::vector<std::string>& command) const {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries these out in order: the log's relative name needs the folder change first,
    // and the errors can join the output only once that is open.
    posix_spawn_file_actions_addchdir_np(&actions, folder_.c_str());
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, kLog, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + command[0]);

    int status = 0;
    // A status of 0 means a normal exit with code 0, so death by a signal counts as failure.
    const bool succeeded = waitpid(child, &status, 0) == child && status == 0;
    // Read before the check, because the failure message quotes its first line.
    std::string log = take(kLog);
    if (!succeeded) throw std::runtime_error(command[0] + " failed: " + log.substr(0, log.find('\n')));
    return log;
}

}  // namespace builder
