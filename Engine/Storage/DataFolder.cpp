#include "Engine/Storage/DataFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "Engine/Storage/PlayerPrefs.h"

namespace Engine {

namespace {

std::mutex g_overrideMutex;
std::string g_override;

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
}

std::string HomeFolder() {
  std::string home = Environment("HOME");
  if (!home.empty()) return home;
  if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) return entry->pw_dir;
  return {};
}

std::string DefaultFolder() {
  if (std::string data = Environment("PYREL_DATA_DIR"); !data.empty()) return data;
  // The base-directory rules say a relative XDG path is invalid and must be ignored.
  if (std::string xdg = Environment("XDG_DATA_HOME"); !xdg.empty() && xdg.front() == '/') return xdg + "/pyrel";
  std::string home = HomeFolder();
  if (home.empty()) {
    throw std::runtime_error("DataFolder: neither PYREL_DATA_DIR, XDG_DATA_HOME nor a home folder is set");
  }
  return home + "/.local/share/pyrel";
}

// Creates every missing folder on the way; new ones are private to the user, as the
// base-directory rules ask for data folders.
void CreateFolders(const std::string& path) {
  std::vector<std::string> missing;
  std::string current = path;
  while (!current.empty() && current != "/") {
    struct stat info {};
    if (stat(current.c_str(), &info) == 0) {
      if (!S_ISDIR(info.st_mode)) throw std::runtime_error("DataFolder: '" + current + "' exists and is not a folder");
      break;
    }
    missing.push_back(current);
    const std::string::size_type slash = current.find_last_of('/');
    if (slash == std::string::npos) break;
    current.erase(slash);
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    if (mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) {
      throw std::runtime_error("DataFolder: cannot create '" + *it + "': " + std::strerror(errno));
    }
  }
}

}  // namespace

std::string DataFolder::Path() {
  std::string path;
  {
    std::lock_guard lock(g_overrideMutex);
    path = g_override;
  }
  if (path.empty()) path = DefaultFolder();
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  CreateFolders(path);
  return path;
}

void DataFolder::SetOverride(const std::string& path) {
  {
    std::lock_guard lock(g_overrideMutex);
    if (g_override == path) return;
    g_override = path;
  }
  // The store lives in the folder; the next preferences call opens it in the new one.
  PlayerPrefs::Close();
}

}  // namespace Engine
