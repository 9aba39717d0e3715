#pragma once

#include <string>
#include <string_view>

namespace engine {

// Digests through OpenSSL's EVP interface, printed as lowercase hexadecimal,
// the form the store services compare.
std::string Md5Hex(std::string_view bytes);   // 32 lowercase hex digits
std::string Sha1Hex(std::string_view bytes);  // 40 lowercase hex digits

}  // namespace engine
