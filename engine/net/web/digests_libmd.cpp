/*
 * Hashes bytes with one libmd call per digest, passing the length explicitly so that zero bytes
 * inside the input count too.
 */
#include <md5.h>
#include <sha1.h>
#include <sha2.h>

#include "engine/net/digests.h"

namespace engine {

// libmd's *Data functions print the digest as lowercase hexadecimal already.

std::string Md5Hex(std::string_view bytes) {
  // The length includes the closing zero that ends the returned string: 32 digits plus one for
  // MD5.
  char hex[MD5_DIGEST_STRING_LENGTH];
  MD5Data(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), hex);
  return hex;
}

std::string Sha1Hex(std::string_view bytes) {
  char hex[SHA1_DIGEST_STRING_LENGTH];
  SHA1Data(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), hex);
  return hex;
}

std::string Sha256Hex(std::string_view bytes) {
  char hex[SHA256_DIGEST_STRING_LENGTH];
  SHA256Data(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), hex);
  return hex;
}

}  // namespace engine
