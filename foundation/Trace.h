#pragma once
// The trace line of the maker's code and the game: "File = <source> Func = <function>: <message>".
#include "engine/base/Log.h"

#define NEMBRISK_TRACE(message) ::engine::log("File = %s Func = %s: %s", __FILE_NAME__, __func__, (message))

// The same line for work done later on behalf of `function` (a host entry whose work the engine's
// thread does at its next frame), so that the line names the entry the host called.
#define NEMBRISK_TRACE_FOR(function, message) \
    ::engine::log("File = %s Func = %s: %s", __FILE_NAME__, (function), (message))
