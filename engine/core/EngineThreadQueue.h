#pragma once
// Work handed to the engine's thread from another thread (a host's UI thread). Everything else in
// the engine runs on its one thread and takes no lock; this queue is the one way in from outside:
// `post` may be called from any thread, and the director runs what was posted, in order, at the
// start of its next frame (Director::mainLoop), before the frame's input. While the frame loop is
// stopped (the app in the background) the work waits. Work posted while the queue runs waits for
// the frame after.
//
// Posting takes a lock and keeps the work; a frame with nothing posted reads one atomic flag and
// allocates nothing.
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class EngineThreadQueue {
public:
    static EngineThreadQueue& shared();

    // Any thread.
    void post(std::function<void()> work);

    // The engine's thread: runs what was posted, oldest first.
    void runPosted();
    // Drops what waits (the director's reset: tests, take-down).
    void discardPosted();

private:
    EngineThreadQueue() = default;

    std::mutex mutex_;
    std::vector<std::function<void()>> posted_;   // guarded by mutex_
    std::vector<std::function<void()>> running_;  // the engine's thread only
    std::atomic<bool> anyPosted_{false};
};

} // namespace engine
