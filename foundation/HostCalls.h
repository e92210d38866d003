#pragma once
// The one call path of the maker's host services: a static method of a host class that takes one
// text and returns nothing. Where it leads depends on the platform: the Android glue installs the
// JNI backend at start, the desktop host its own; until then a call is logged and dropped.
#include <functional>

namespace nembrisk {

// Calls `methodName` of the host class `className` (a JNI class path such as
// "com/nembrisk/android/utils/ActivityUtils") with `param`. A null param is passed as empty text.
void runJniMethodHasStringParamReturnVoid(const char* className, const char* methodName, const char* param);

using HostStringCall = std::function<void(const char* className, const char* methodName, const char* param)>;
// Installs the backend (empty: the logging default) and returns the one it replaced.
HostStringCall setHostStringCallBackend(HostStringCall backend);

} // namespace nembrisk
