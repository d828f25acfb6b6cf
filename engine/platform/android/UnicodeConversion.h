#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Java strings are UTF-16; the engine's are UTF-8. Both directions follow the standard
// encodings (not JNI's modified UTF-8): a character outside the basic plane is one surrogate
// pair in UTF-16 and four bytes in UTF-8, and U+0000 is a single zero byte. Unpaired
// surrogates and malformed UTF-8 become U+FFFD.
std::string utf16ToUtf8(const char16_t* text, size_t length);
std::u16string utf8ToUtf16(std::string_view text);

} // namespace engine
