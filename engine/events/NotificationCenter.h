#pragma once
// Named notifications, delivered synchronously: post calls every observer of the name, in
// registration order, before it returns. Observers may add or remove observers (themselves
// included) during a post: those removed are not called afterwards, those added are called from
// the next post on, and nobody else is skipped or called twice. Posts may nest.
// The centre does not retain targets, senders or posted objects: a target removes itself before
// it goes away.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Ref;

class NotificationCenter {
public:
    using Handler = std::function<void(Ref* object)>;

    static NotificationCenter& getInstance();
    ~NotificationCenter();

    // `target` identifies the registration (for removal); `sender`, when given, restricts the
    // observer to posts with that object. One target may observe a name once: a second add for
    // the same pair is ignored.
    void addObserver(Ref* target, const std::string& name, Handler handler, Ref* sender = nullptr);
    void removeObserver(Ref* target, std::string_view name);
    // Removes every registration of `target`; returns how many there were.
    int removeAllObservers(Ref* target);
    // The name is a view so that posting a literal builds no string.
    void postNotification(std::string_view name, Ref* object = nullptr);
    bool isObserving(const Ref* target, std::string_view name) const;
    std::size_t observerCount() const;

    // Called for every post before any observer (the desktop trace, test capture).
    using PostListener = std::function<void(std::string_view name, Ref* object)>;
    void setPostListener(PostListener listener);

    // Drops every observer and the post listener (tests, the end of the application).
    void reset();

private:
    NotificationCenter() = default;
    struct Observer;

    // Removal inside a post only marks the record; this drops marked records once no post runs.
    void compactIfIdle();

    // Records stay put while posts run (indices are stable), so a post needs no copy of the list.
    std::vector<std::unique_ptr<Observer>> observers_;
    PostListener postListener_;
    int postDepth_ = 0;
    bool needsCompaction_ = false;
};

} // namespace engine
