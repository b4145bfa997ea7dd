#pragma once
#include <string>

namespace Halvex::Framework::Core {

class CheckSum {
 public:
  CheckSum() = delete;

  /// MD5 over a folder tree, as 32 lower-case hex digits: for every file under `path`, in
  /// byte order of the full paths, its relative path (UTF-8, ASCII letters lower-cased) and then its bytes.
  /// Empty when the folder holds no file (there is nothing to digest). Throws
  /// std::filesystem::filesystem_error for a folder that cannot be listed and std::runtime_error
  /// for a file that cannot be read.
  static std::string DirHash(const std::string& path);
};

}  // namespace Halvex::Framework::Core
