#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Builders for inline map documents, so each test shows the one thing it damages.
namespace tmx_test {

std::string base64Encode(const std::string& bytes);
// Little-endian 32-bit ids, as layer data stores them.
std::string packTiles(const std::vector<uint32_t>& tiles);
std::string zlibCompress(const std::string& bytes);
std::string gzipCompress(const std::string& bytes);

std::vector<uint32_t> countingTiles(size_t count);
std::string csvOf(const std::vector<uint32_t>& tiles);

// A <map> element with exactly these attributes and body.
std::string mapElement(const std::string& attributes, const std::string& body);
// An orthogonal <map> of that size with 76-pixel tiles (orientation, sizes) and body.
std::string mapDocument(const std::string& body, int width = 3, int height = 3,
                        const std::string& extraAttributes = "");
// A <layer> holding a <data> element with these attributes and text.
std::string layerElement(const std::string& name, const std::string& dataAttributes,
                         const std::string& dataText, const std::string& layerAttributes = "");

} // namespace tmx_test
