#pragma once
// The trace line of the maker's code and the game: "File = <source> Func = <function>: <message>".
#include "engine/base/Log.h"

#define NEMBRISK_TRACE(message) ::engine::log("File = %s Func = %s: %s", __FILE_NAME__, __func__, (message))
