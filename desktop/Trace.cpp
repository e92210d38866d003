/*
 * Listens to the engine's log, notification and scene-change hooks and appends one line to a file
 * for each thing heard, stamped with game time and frame number. Host calls arrive through a
 * static entry that finds the attached trace in a file-wide pointer. The first write or flush
 * error stops further output until another file is opened.
 */
#include "desktop/Trace.h"

#include <cerrno>
#include <cstring>

#include "desktop/TraceFormat.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Scene.h"

namespace desktop {

namespace {
Trace* gAttached = nullptr;
}

Trace::~Trace()
{
    // Must come before the close: it unhooks the callbacks that hold this object and flushes the
    // file.
    detach();
    if (file_) std::fclose(file_);
}

bool Trace::open(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        engine::log("trace: cannot write '%s': %s", path.c_str(), std::strerror(errno));
        return false;
    }
    // The old file is closed only after the new one has opened, so a failed open leaves it in use.
    if (file_) std::fclose(file_);
    file_ = file;
    failure_.reset();
    lastFlush_ = std::chrono::steady_clock::now();
    return true;
}

uint64_t Trace::frame() { return engine::Director::getInstance().getTotalFrames(); }

void Trace::attach(std::function<double()> gameTime)
{
    gameTime_ = std::move(gameTime);
    attached_ = true;
    gAttached = this;
    // The three callbacks capture this, so the object must stay alive until detach() clears them.
    engine::setLogSink([this](const std::string& line) {
        std::fprintf(stderr, "%s\n", line.c_str());
        write(logLine(now(), frame(), line));
    });
    engine::NotificationCenter::getInstance().setPostListener([this](std::string_view name, engine::Ref* object) {
        write(notificationLine(now(), frame(), name, object));
    });
    engine::Director::getInstance().setSceneChangeObserver(
        [this](engine::Scene* scene) { write(sceneLine(now(), frame(), scene)); });
}

void Trace::detach()
{
    // Without an attach there is nothing to undo, and the hooks are left alone.
    if (!attached_) return;
    attached_ = false;
    if (gAttached == this) gAttached = nullptr;
    engine::setLogSink({});
    engine::NotificationCenter::getInstance().setPostListener({});
    engine::Director::getInstance().setSceneChangeObserver({});
    flush();
}

void Trace::host(std::string_view method, const nlohmann::ordered_json& args)
{
    if (!gAttached) return;
    gAttached->write(hostLine(gAttached->now(), frame(), method, args));
}

void Trace::write(const std::string& line)
{
    if (!file_ || failure_) return;
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fputc('\n', file_);
    // Not logged here: the log's own line would come back to this trace.
    if (std::ferror(file_)) noteFailure(errno);
}

// An errno of 0 would read as success, so EIO stands in for it.
void Trace::noteFailure(int error) { failure_ = std::strerror(error ? error : EIO); }

void Trace::flushIfDue()
{
    const auto now = std::chrono::steady_clock::now();
    if (now - lastFlush_ < std::chrono::seconds(1)) return;
    flush();
}

void Trace::flush()
{
    // Restarted even when the flush fails or no file is open, so flushIfDue() waits a full second
    // again.
    lastFlush_ = std::chrono::steady_clock::now();
    if (file_ && !failure_ && std::fflush(file_) != 0) noteFailure(errno);
}

} // namespace desktop
