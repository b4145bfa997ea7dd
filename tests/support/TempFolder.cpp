/*
 * Makes a uniquely named folder and deletes its whole tree on destruction, ignoring file system
 * errors there instead of throwing from the destructor.
 */
#include "tests/support/TempFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace Testing {

TempFolder::TempFolder(const std::string& prefix) {
  std::error_code error;
  std::filesystem::path base = std::filesystem::temp_directory_path(error);
  if (error) base = "/tmp";
  std::string pattern = (base / ("pyrel-" + prefix + "-XXXXXX")).string();
  // mkdtemp replaces the X's in place, so it needs a writable, null-terminated copy; path_ then
  // takes the final name from it.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) == nullptr) {
    throw std::runtime_error("TempFolder: cannot create '" + pattern + "': " + std::strerror(errno));
  }
  path_ = buffer.data();
}

TempFolder::~TempFolder() {
  namespace fs = std::filesystem;
  std::error_code error;
  std::error_code ignored;
  // A test may have taken write access away from a folder inside; give it back so the
  // removal can go through.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  for (auto it = fs::recursive_directory_iterator(path_, error); !error && it != fs::recursive_directory_iterator();
       it.increment(error)) {
    // The iterator opens a folder only on the next increment, so access is restored in time to
    // descend. Symlinks are skipped because permissions would follow them and change the target.
    if (it->is_directory(ignored) && !it->is_symlink(ignored)) {
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
  }
  fs::remove_all(path_, ignored);
}

}  // namespace Testing
