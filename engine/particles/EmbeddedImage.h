#pragma once
// Images carried inside particle files: base64 of the image file, usually gzip-compressed.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Texture2D;

// The texture of the stored bytes (gzip, zlib or a plain image file), autoreleased; null with
// `problem` set when they do not make an image. Logs nothing: the caller names the file.
Texture2D* decodeEmbeddedImage(const std::vector<uint8_t>& stored, const std::string& name, std::string& problem);

// The bytes inflated from gzip or zlib data; empty with `problem` set when they do not inflate or
// grow beyond `limit`.
std::vector<uint8_t> inflateBytes(const std::vector<uint8_t>& compressed, std::size_t limit, std::string& problem);

} // namespace engine
