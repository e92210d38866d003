#pragma once
// The screenshots a run was asked for, taken in time order at the first frame that reaches each time.
#include <functional>
#include <vector>

#include "desktop/HostOptions.h"

namespace desktop {

class ScreenshotSchedule {
public:
    explicit ScreenshotSchedule(std::vector<ScreenshotRequest> requests);

    // True when a screenshot is due at game time `t` (the next frame should be drawn).
    bool isDue(double t) const;
    // Hands every request due at game time `t` to `take`.
    void takeDue(double t, const std::function<void(const ScreenshotRequest&)>& take);
    // The game time of the next screenshot, or a negative number when none is left.
    double nextTime() const;
    bool empty() const { return next_ >= requests_.size(); }
    // Requests never reached.
    std::vector<ScreenshotRequest> remaining() const;

private:
    std::vector<ScreenshotRequest> requests_;
    std::size_t next_ = 0;
};

} // namespace desktop
