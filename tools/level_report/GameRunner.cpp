/*
 * Runs the game as child processes and turns each run's trace into a result. play builds one
 * shared environment, gives every request a scratch folder named after its index, and keeps at
 * most jobs_ children going. start launches a child with its output sent to a file in that folder;
 * when the child is reaped, its trace goes through summariseTrace and the folder is deleted. The
 * index travels with the process id, so results land in request order whatever order the runs
 * finish in.
 */
#include "level_report/GameRunner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <deque>
#include <sstream>

extern char** environ;

namespace levelreport {

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as empty text, so a run that left no trace ends up with no
// level end seen.
std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives "390" where std::to_string would give "390.000000"; a fraction is rounded.
std::string wholeNumber(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

// Starts one run; its process id, or -1.
pid_t start(const std::string& binary, const std::vector<std::string>& environment, const RunRequest& request,
            const fs::path& folder)
{
    // These strings must outlive the spawn call and the vector must not grow after argv is filled,
    // because argv points into them.
    std::vector<std::string> args = {binary,
                                     "--headless",
                                     "--autoplay",
                                     "--level",
                                     request.plan.name,
                                     "--money",
                                     wholeNumber(request.plan.startMoney),
                                     "--seed",
                                     std::to_string(request.seed),
                                     "--seconds",
                                     wholeNumber(GameRunner::kRunSeconds),
                                     "--data-dir",
                                     (folder / "data").string(),
                                     "--trace",
                                     (folder / "trace.jsonl").string()};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    // Both arrays end in a null pointer, which is how posix_spawn finds their length.
    argv.push_back(nullptr);
    std::vector<char*> envp;
    // The cast only satisfies the C signature; the strings are not written to.
    for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string output = (folder / "output.txt").string();
    // The file actions run in the child in the order added: stdout is opened on the file first,
    // then stderr is made a copy of it, so both streams share one file position and do not
    // overwrite each other.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    // The error number is the return value, not errno, hence strerror(error) below. No PATH search
    // is made: binary has to be a path.
    const int error = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        std::fprintf(stderr, "level_report: cannot start %s: %s\n", binary.c_str(), std::strerror(error));
        return -1;
    }
    return pid;
}

} // namespace

// At least one job is forced: with zero, the loop in play would wait on an empty queue before the
// first start.
GameRunner::GameRunner(std::string gameBinary, std::string resourceRoot, int jobs)
    : gameBinary_(std::move(gameBinary)), resourceRoot_(std::move(resourceRoot)), jobs_(jobs < 1 ? 1 : jobs)
{
}

std::vector<RunResult> GameRunner::play(const std::vector<RunRequest>& requests) const
{
    // Sized up front so that each run can be stored at its request's index.
    std::vector<RunResult> results(requests.size());
    // The game looks for its resources where it is told.
    std::vector<std::string> environment;
    // An inherited setting is dropped so the one added below is the only one the child sees. The
    // 16 characters compared include the "=", so a longer name with the same beginning is kept.
    for (char** entry = environ; *entry; ++entry) {
        if (std::strncmp(*entry, "QZ_RESOURCE_DIR=", 16) != 0) environment.emplace_back(*entry);
    }
    environment.push_back("QZ_RESOURCE_DIR=" + resourceRoot_);

    std::error_code ignored;
    // The process id keeps reports running at the same time apart; a folder left by an earlier
    // process with the same id is cleared first.
    const fs::path scratch = fs::temp_directory_path() / ("qz-level-report-" + std::to_string(::getpid()));
    fs::remove_all(scratch, ignored);

    // Runs last about alike: the oldest is waited for first (only our own children are waited for).
    std::deque<std::pair<pid_t, std::size_t>> running;
    const auto folderOf = [&](std::size_t index) { return scratch / std::to_string(index); };
    const auto waitForOldest = [&] {
        // The pair is copied out, so it stays valid after pop_front.
        const auto [pid, index] = running.front();
        running.pop_front();
        int status = 0;
        // A signal can interrupt the wait; only that case is tried again.
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        const RunRequest& request = requests[index];
        const fs::path folder = folderOf(index);
        results[index] = summariseTrace(readFile(folder / "trace.jsonl"), request.seed);
        // A run counts only if the program exited normally, with code 0, and its trace shows the
        // level's end. Clearing ended covers a trace that looks complete from a program that
        // failed afterwards; money and catches stay as read.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !results[index].ended) {
            results[index].ended = false;
            std::fprintf(stderr, "level_report: %s seed %ld did not play to the end of the level (status %d):\n%s\n",
                         request.plan.name.c_str(), request.seed, status, readFile(folder / "output.txt").c_str());
        }
        // Deleted only after the output has been printed, and at once, so finished runs do not
        // pile up on disk.
        fs::remove_all(folder, ignored);
    };

    // With 4 jobs, request 4 starts only after request 0 has been reaped, even if request 2
    // finished earlier.
    for (std::size_t index = 0; index < requests.size(); ++index) {
        while (static_cast<int>(running.size()) >= jobs_) waitForOldest();
        const fs::path folder = folderOf(index);
        std::error_code error;
        fs::create_directories(folder, error);
        const pid_t pid = error ? -1 : start(gameBinary_, environment, requests[index], folder);
        if (error) std::fprintf(stderr, "level_report: cannot make %s: %s\n", folder.string().c_str(), error.message().c_str());
        if (pid < 0) {
            // No child exists to wait for, so the seed is filled in here; ended keeps its default
            // of false.
            results[index].seed = requests[index].seed;
            continue;
        }
        running.emplace_back(pid, index);
    }
    while (!running.empty()) waitForOldest();
    fs::remove_all(scratch, ignored);
    return results;
}

} // namespace levelreport
