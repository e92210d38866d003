#pragma once
// The text of a string-table key in the current language; empty when the key is missing.
#include <string>

std::string localizedText(const char* key);
