/*
 * Producers append under the mutex and the consumer swaps the whole batch out, so posting never
 * waits for running work.
 */
#include "engine/core/EngineThreadQueue.h"

namespace engine {

EngineThreadQueue& EngineThreadQueue::shared()
{
    static EngineThreadQueue queue;
    return queue;
}

void EngineThreadQueue::post(std::function<void()> work)
{
    // Calling an empty std::function in runPosted would throw.
    if (!work) return;
    std::lock_guard<std::mutex> lock(mutex_);
    posted_.push_back(std::move(work));
    anyPosted_.store(true, std::memory_order_release);
}

void EngineThreadQueue::runPosted()
{
    if (!anyPosted_.load(std::memory_order_acquire)) return;
    {
        // The lock is held only for the swap: the work itself may post again.
        std::lock_guard<std::mutex> lock(mutex_);
        // running_ was cleared after the previous batch, so posted_ becomes empty here.
        running_.swap(posted_);
        anyPosted_.store(false, std::memory_order_relaxed);
    }
    for (std::function<void()>& work : running_) work();
    running_.clear();
}

void EngineThreadQueue::discardPosted()
{
    // Declared outside the lock's scope: captured objects are destroyed after unlocking, so their
    // destructors may post without deadlock.
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        dropped.swap(posted_);
        anyPosted_.store(false, std::memory_order_relaxed);
    }
}

} // namespace engine
