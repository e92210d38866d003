// Property lists through the engine's reader. A list that reads writes back to text that reads to
// the same values: writing it again gives the same text.
#include <string>

#include "engine/assets/PropertyList.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "support/FuzzStage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::startEngine();
    engine::Ref* root = engine::PropertyList::readFromString(fuzz::asText(data, size), "fuzz.plist");
    if (root) {
        const std::string written = engine::PropertyList::writeToString(root);
        if (!written.empty()) {
            engine::Ref* reread = engine::PropertyList::readFromString(written, "fuzz-written.plist");
            FUZZ_CHECK(reread != nullptr, "a written property list does not read back");
            FUZZ_CHECK(engine::PropertyList::writeToString(reread) == written,
                       "a property list read back from its text writes different text");
        }
    }
    engine::AutoreleasePool::current().drain();
    return 0;
}
