/*
 * Runs a program as a child with its output discarded and reports elapsed time, processor time and
 * success; a separate helper reduces samples to their median. A failed spawn or wait returns the
 * default result, zero times with ok false.
 */
#include "process_timing.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

extern char** environ;

namespace benchsupport {

namespace {
double seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }
} // namespace

ProcessTime timeProcess(const std::vector<std::string>& argv)
{
    ProcessTime time;
    std::vector<std::string> args = argv;
    // The pointers reach into args, the writable copy, so args must stay unchanged until the
    // spawn; the null ends the list.
    std::vector<char*> pointers;
    for (std::string& arg : args) pointers.push_back(arg.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Actions run in the order added, so stderr is duplicated from a stdout that already points at
    // /dev/null.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = -1;
    const int error = posix_spawn(&pid, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return time;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return time;
    time.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    time.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    time.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return time;
}

double medianOf(std::vector<double> values)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // For 1, 2, 4, 10 middle is 2, which gives (2 + 4) / 2 = 3.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace benchsupport
