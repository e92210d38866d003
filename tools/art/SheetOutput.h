#pragma once
// Packs a family of frames into "NAME.png" + "NAME.plist" in a folder.
#include <string>
#include <vector>

#include "sheet_packer/SheetBuilder.h"

namespace art {

// False, with one line on stderr, when the sheet cannot be packed or written.
bool writeSheet(const std::string& folder, const std::string& name, const std::vector<sheetpack::NamedImage>& frames);
// Each frame as its own PNG, to look at before packing.
bool writeFrames(const std::string& folder, const std::vector<sheetpack::NamedImage>& frames);

} // namespace art
