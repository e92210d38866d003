/*
 * Sends host calls through one process-wide function slot, which is looked up again at each call,
 * so a newly installed backend takes effect from the next one.
 */
#include "foundation/HostCalls.h"

#include "engine/base/Log.h"

namespace nembrisk {

namespace {
HostStringCall& installedBackend()
{
    static HostStringCall backend;
    return backend;
}
} // namespace

void runJniMethodHasStringParamReturnVoid(const char* className, const char* methodName, const char* param)
{
    if (!className || !methodName) {
        engine::log("host call without a class or method name is dropped");
        return;
    }
    const char* text = param ? param : "";
    if (!installedBackend()) {
        engine::log("no host for %s.%s(\"%s\")", className, methodName, text);
        return;
    }
    installedBackend()(className, methodName, text);
}

HostStringCall setHostStringCallBackend(HostStringCall backend)
{
    // The old backend is moved out before the slot is overwritten, so a caller can reinstall it
    // later.
    HostStringCall previous = std::move(installedBackend());
    installedBackend() = std::move(backend);
    return previous;
}

} // namespace nembrisk
