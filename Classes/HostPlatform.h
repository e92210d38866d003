#pragma once
// What the game asks of the platform it runs on (the Android host, the desktop host). The base
// answers as a platform without those services would: nothing is attached.
#include <memory>

class HostPlatform {
public:
    virtual ~HostPlatform() = default;

    // Attaches a banner view before a scene change. A platform that attaches one sets
    // ProjectUtils::alreadyAttachAds_ once the view is there.
    virtual void attachAdsView() {}

    // The platform the game talks to; a plain HostPlatform until a host installs its own.
    static HostPlatform& current();
    // Installs `platform`; null restores the plain one.
    static void setCurrent(std::unique_ptr<HostPlatform> platform);
};
