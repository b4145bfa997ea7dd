/*
 * Digests a folder tree in two passes: it first lists and sorts the regular files, then streams
 * each one's relative path and contents through a single MD5 context. The result therefore depends
 * on names as well as contents. A failed OpenSSL call or file read throws, so a partial digest is
 * never returned.
 */
#include "Framework/Package/Core/CheckSum.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Halvex::Framework::Core {

namespace {

// Ties the context to scope, so it is freed when a read or update throws halfway.
struct DigestContextDeleter {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using DigestContext = std::unique_ptr<EVP_MD_CTX, DigestContextDeleter>;

void Feed(EVP_MD_CTX* context, const void* data, std::size_t size) {
  if (EVP_DigestUpdate(context, data, size) != 1) throw std::runtime_error("CheckSum: MD5 update failed");
}

void FeedFile(EVP_MD_CTX* context, const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("CheckSum: cannot read \"" + file + "\"");
  std::array<char, 64 * 1024> buffer;
  // The last read usually comes up short and sets the fail state, yet its bytes still count, so
  // gcount decides what is fed before the loop ends.
  while (in) {
    in.read(buffer.data(), buffer.size());
    if (in.gcount() > 0) Feed(context, buffer.data(), static_cast<std::size_t>(in.gcount()));
  }
  // Reaching the end also sets the fail state, so only bad() marks a real read error.
  if (in.bad()) throw std::runtime_error("CheckSum: cannot read \"" + file + "\"");
}

}  // namespace

std::string CheckSum::DirHash(const std::string& path) {
  // Relative paths are cut after the folder's own separator, so a trailing one is dropped first.
  std::string root = path;
  while (root.size() > 1 && root.back() == '/') root.pop_back();

  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) files.push_back(entry.path().string());
  }
  if (files.empty()) return {};
  // Ordinal (byte) order, so the digest is the same on every machine and locale.
  std::sort(files.begin(), files.end());

  DigestContext context(EVP_MD_CTX_new());
  if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1) {
    throw std::runtime_error("CheckSum: MD5 is not available");
  }
  // For root "data" the prefix is 5 and "data/A.txt" is hashed as "a.txt"; "/" is its own
  // separator.
  const std::size_t prefix = root == "/" ? 1 : root.size() + 1;
  for (const std::string& file : files) {
    std::string relative = file.substr(prefix);
    std::transform(relative.begin(), relative.end(), relative.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    Feed(context.get(), relative.data(), relative.size());
    FeedFile(context.get(), file);
  }

  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1) {
    throw std::runtime_error("CheckSum: MD5 final failed");
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    text += kHex[digest[i] >> 4];
    text += kHex[digest[i] & 0x0F];
  }
  return text;
}

}  // namespace Halvex::Framework::Core
