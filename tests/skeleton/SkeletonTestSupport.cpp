/*
 * Writes test text to a file byte for byte and closes it before returning the path.
 */
#include "skeleton/SkeletonTestSupport.h"

#include <fstream>

namespace skeletontest {

std::string SkeletonTest::writeFile(const std::string& name, const std::string& text)
{
    const std::string path = dataDir() + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

} // namespace skeletontest
