/*
 * Hashes raw bytes with OpenSSL and spells the digest as lower-case hexadecimal; both public
 * functions share one helper and differ in the algorithm they hand to it.
 */
#include "Sdk/MobileBackend/ObjectStore.h"

#include <openssl/evp.h>

namespace Sdk::MobileBackend {

namespace {

std::string Digest(const EVP_MD* kind, const void* data, std::size_t size) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  // A failed digest gives an empty string, not an exception.
  if (EVP_Digest(data, size, digest, &length, kind, nullptr) != 1) return {};
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (unsigned int i = 0; i < length; ++i) {
    // High nibble first: 0x3F becomes "3f".
    text.push_back(kHex[digest[i] >> 4]);
    text.push_back(kHex[digest[i] & 0xF]);
  }
  return text;
}

}  // namespace

std::string ObjectStore::Md5Hex(const Bytes& bytes) { return Digest(EVP_md5(), bytes.data(), bytes.size()); }

std::string ObjectStore::Sha256Hex(const std::string& bytes) { return Digest(EVP_sha256(), bytes.data(), bytes.size()); }

}  // namespace Sdk::MobileBackend
