#include "desktop/ScreenshotSchedule.h"

#include <algorithm>

namespace desktop {

namespace {
// Game time is a sum of 1/60 s steps; a request for 1 s must not wait a frame for rounding.
constexpr double kSlack = 1e-6;
}

ScreenshotSchedule::ScreenshotSchedule(std::vector<ScreenshotRequest> requests) : requests_(std::move(requests))
{
    std::stable_sort(requests_.begin(), requests_.end(),
                     [](const ScreenshotRequest& a, const ScreenshotRequest& b) { return a.time < b.time; });
}

bool ScreenshotSchedule::isDue(double t) const { return !empty() && requests_[next_].time <= t + kSlack; }

void ScreenshotSchedule::takeDue(double t, const std::function<void(const ScreenshotRequest&)>& take)
{
    while (isDue(t)) take(requests_[next_++]);
}

double ScreenshotSchedule::nextTime() const { return empty() ? -1.0 : requests_[next_].time; }

std::vector<ScreenshotRequest> ScreenshotSchedule::remaining() const
{
    return {requests_.begin() + static_cast<std::ptrdiff_t>(next_), requests_.end()};
}

} // namespace desktop
