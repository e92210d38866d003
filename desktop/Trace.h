#pragma once
// The trace file of a run: notifications, scene changes, log lines and host calls as JSON lines
// (docs/trace-format.md). Log lines still go to stderr as well. The file is flushed every second
// of wall time and at the end, so a crash leaves the lines so far.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace desktop {

class Trace {
public:
    Trace() = default;
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    // Opens (truncates) the file; false, with a log line, when it cannot be written.
    bool open(const std::string& path);
    bool isOpen() const { return file_ != nullptr; }
    // Why writing the file failed (a full disk, say), once it has; nothing more is written then.
    const std::optional<std::string>& failure() const { return failure_; }

    // Starts recording. `gameTime` gives the "t" of each line: game seconds since start.
    void attach(std::function<double()> gameTime);
    // Stops recording (the engine's hooks go back to their defaults) and flushes.
    void detach();

    void flushIfDue();
    void flush();

    // Records a call the game made to its host into the attached trace; nothing without one.
    static void host(std::string_view method, const nlohmann::ordered_json& args);

private:
    void write(const std::string& line);
    double now() const { return gameTime_ ? gameTime_() : 0.0; }
    static uint64_t frame();

    void noteFailure(int error);

    std::FILE* file_ = nullptr;
    std::optional<std::string> failure_;
    std::function<double()> gameTime_;
    std::chrono::steady_clock::time_point lastFlush_{};
    bool attached_ = false;
};

} // namespace desktop
