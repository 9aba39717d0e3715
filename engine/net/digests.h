#pragma once

#include <string>
#include <string_view>

namespace engine {

// Digests printed as lowercase hexadecimal, the form the store services and
// the save line compare: OpenSSL's on the desktop, libmd's in the web build.
std::string Md5Hex(std::string_view bytes);     // 32 lowercase hex digits
std::string Sha1Hex(std::string_view bytes);    // 40 lowercase hex digits
std::string Sha256Hex(std::string_view bytes);  // 64 lowercase hex digits

}  // namespace engine
