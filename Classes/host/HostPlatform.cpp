/*
 * Owns the installed platform, built on first use and never null; setCurrent destroys the previous
 * one, so references from current() go stale.
 */
#include "Classes/host/HostPlatform.h"

namespace {
std::unique_ptr<HostPlatform>& installedPlatform()
{
    static std::unique_ptr<HostPlatform> platform = std::make_unique<HostPlatform>();
    return platform;
}
} // namespace

HostPlatform& HostPlatform::current()
{
    return *installedPlatform();
}

void HostPlatform::setCurrent(std::unique_ptr<HostPlatform> platform)
{
    installedPlatform() = platform ? std::move(platform) : std::make_unique<HostPlatform>();
}
