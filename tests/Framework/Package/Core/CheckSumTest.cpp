/*
 * Checks the digest of a folder: one MD5 over the relative path and the bytes of the files, taken
 * in a fixed order. The fixture builds small trees in a temp folder, and OpenSSL supplies the
 * expected value separately.
 */
#include "Framework/Package/Core/CheckSum.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Framework/Package/Core/GeneralUtility.h"
#include "support/TempFolder.h"

namespace Halvex::Framework::Core {
namespace {

// Two digits per byte keep leading zeros, so a byte of 5 becomes "05" and the 16 bytes of an MD5
// give 32 characters.
std::string Md5Hex(const std::string& data) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EXPECT_EQ(EVP_Digest(data.data(), data.size(), digest, &length, EVP_md5(), nullptr), 1);
  std::string hex;
  char byte[3];
  for (unsigned int i = 0; i < length; ++i) {
    std::snprintf(byte, sizeof byte, "%02x", digest[i]);
    hex += byte;
  }
  return hex;
}

class CheckSumTest : public ::testing::Test {
 protected:
  void Write(const std::string& relative, const std::string& bytes) {
    const std::filesystem::path file = folder_.File(relative);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }
  Testing::TempFolder folder_{"checksum"};
};

TEST_F(CheckSumTest, DigestsPathsAndContentsInByteOrder) {
  // The length is passed because the data starts with a zero byte, at which a plain C string would
  // end.
  const std::string binary("\x00\xff\x10", 3);
  Write("a.txt", "alpha");
  Write("B.txt", "bravo");
  Write("sub/Charlie.bin", binary);
  Write("sub/deep/empty", "");
  // Adds a folder without files, which must leave no trace in the digest.
  std::filesystem::create_directories(folder_.File("no-files-here"));

  // Byte order puts upper case first: "B.txt" < "a.txt" < "sub/...". Each relative path is
  // lower-cased and followed by the file's bytes.
  const std::string expected =
      Md5Hex("b.txt" "bravo" "a.txt" "alpha" "sub/charlie.bin" + binary + "sub/deep/empty");
  EXPECT_EQ(CheckSum::DirHash(folder_.Path()), expected);
  EXPECT_EQ(CheckSum::DirHash(folder_.Path() + "/"), expected);
  EXPECT_EQ(GeneralUtility::GetDirectoryHash(folder_.Path()), expected);
}

TEST_F(CheckSumTest, ContentAndNamesBothCount) {
  Write("a.txt", "alpha");
  const std::string before = CheckSum::DirHash(folder_.Path());
  // Same name and same length, so the changed last letter alone must alter the digest; the rename
  // below then keeps the bytes and changes the name.
  Write("a.txt", "alphb");
  const std::string edited = CheckSum::DirHash(folder_.Path());
  std::filesystem::rename(folder_.File("a.txt"), folder_.File("b.txt"));
  const std::string renamed = CheckSum::DirHash(folder_.Path());
  EXPECT_NE(before, edited);
  EXPECT_NE(edited, renamed);
  EXPECT_EQ(renamed.size(), 32u);
}

TEST_F(CheckSumTest, FolderWithoutFilesHasNoDigestAndMissingFolderThrows) {
  std::filesystem::create_directories(folder_.File("only/folders"));
  // With no files the result is empty text, not the MD5 of empty input. A missing folder throws,
  // so callers can tell the two apart.
  EXPECT_EQ(CheckSum::DirHash(folder_.Path()), "");
  EXPECT_THROW(CheckSum::DirHash(folder_.File("missing")), std::filesystem::filesystem_error);
}

}  // namespace
}  // namespace Halvex::Framework::Core
