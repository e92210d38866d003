/*
 * Keeps one list of heap-allocated records and walks it by index to deliver a post. Removing only
 * flags a record, and flagged records are erased once the post depth is back at zero. Handlers can
 * therefore add, remove and reset from inside a post, and each path that flags records ends in
 * compactIfIdle.
 */
#include "engine/events/NotificationCenter.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

// A post holds a reference to a record while its handler runs. Each record has its own allocation,
// so that reference survives the vector growing when the handler adds observers.
struct NotificationCenter::Observer {
    Ref* target = nullptr;
    std::string name;
    Handler handler;
    Ref* sender = nullptr;
    bool removed = false;
};

NotificationCenter& NotificationCenter::getInstance()
{
    static NotificationCenter instance;
    return instance;
}

// Defined here because destroying the records needs the complete Observer type, which the header
// only declares.
NotificationCenter::~NotificationCenter() = default;

void NotificationCenter::addObserver(Ref* target, const std::string& name, Handler handler, Ref* sender)
{
    if (!handler) {
        log("notifications: observer of \"%s\" has no handler; not added", name.c_str());
        return;
    }
    // Flagged records do not count, so a target that removes itself during a post can add itself
    // again at once and gets a fresh record. The sender is not compared: a second add with another
    // sender is ignored too.
    if (isObserving(target, name)) return;
    auto observer = std::make_unique<Observer>();
    observer->target = target;
    observer->name = name;
    observer->handler = std::move(handler);
    observer->sender = sender;
    // Appended records lie past the end a running post captured, so they wait for the next post.
    observers_.push_back(std::move(observer));
}

void NotificationCenter::removeObserver(Ref* target, std::string_view name)
{
    for (auto& observer : observers_) {
        if (!observer->removed && observer->target == target && observer->name == name) {
            observer->removed = true;
            needsCompaction_ = true;
            break;
        }
    }
    compactIfIdle();
}

int NotificationCenter::removeAllObservers(Ref* target)
{
    int count = 0;
    for (auto& observer : observers_) {
        if (!observer->removed && observer->target == target) {
            observer->removed = true;
            ++count;
        }
    }
    if (count > 0) needsCompaction_ = true;
    compactIfIdle();
    return count;
}

void NotificationCenter::postNotification(std::string_view name, Ref* object)
{
    // Runs before the end is captured, so an observer the listener adds still takes part in this
    // post.
    if (postListener_) postListener_(name, object);

    // Only observers present when the post began take part; removal marks, never erases, while
    // any post runs, so the index walk neither skips nor repeats anyone.
    const std::size_t end = observers_.size();
    ++postDepth_;
    for (std::size_t i = 0; i < end; ++i) {
        Observer& observer = *observers_[i];
        if (observer.removed || observer.name != name) continue;
        if (observer.sender && observer.sender != object) continue;
        observer.handler(object);
    }
    --postDepth_;
    // With one post nested in another, the depth goes 1, 2, 1 and the inner call erases nothing;
    // the outer post brings it to 0 and erases.
    compactIfIdle();
}

bool NotificationCenter::isObserving(const Ref* target, std::string_view name) const
{
    return std::any_of(observers_.begin(), observers_.end(), [&](const std::unique_ptr<Observer>& observer) {
        return !observer->removed && observer->target == target && observer->name == name;
    });
}

std::size_t NotificationCenter::observerCount() const
{
    return static_cast<std::size_t>(std::count_if(observers_.begin(), observers_.end(),
                                                  [](const std::unique_ptr<Observer>& observer) { return !observer->removed; }));
}

void NotificationCenter::setPostListener(PostListener listener) { postListener_ = std::move(listener); }

void NotificationCenter::reset()
{
    postListener_ = nullptr;
    for (auto& observer : observers_) observer->removed = true;
    needsCompaction_ = !observers_.empty();
    compactIfIdle();
}

void NotificationCenter::compactIfIdle()
{
    if (postDepth_ > 0 || !needsCompaction_) return;
    needsCompaction_ = false;
    std::erase_if(observers_, [](const std::unique_ptr<Observer>& observer) { return observer->removed; });
}

} // namespace engine
