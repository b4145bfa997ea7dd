/*
 * Finds resource files on disk under an ordered list of root folders and reads them whole into
 * strings. The public calls first pass their path through CheckPath, which logs and refuses
 * unsuitable ones, then search the roots through FindIn or, for a whole folder, by listing
 * directories. The root list is one process-wide vector shared by every call, so replacing it
 * changes all later lookups. Nothing is cached: each call goes back to the file system.
 */
#include "Engine/Storage/Resources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string_view>

#include "Engine/Core/Log.h"

namespace Engine {

namespace {

// Tried in this order when a path names no extension.
constexpr std::array<std::string_view, 6> kTextExtensions = {".json", ".txt", ".csv", ".bytes", ".xml", ".pyrel"};

// An empty environment variable counts as unset. With the variable at /data the single root is
// /data/Resources.
std::vector<std::string> DefaultRoots() {
  if (const char* assets = std::getenv("PYREL_ASSETS_DIR"); assets != nullptr && *assets != '\0') {
    return {std::string(assets) + "/Resources"};
  }
  return {std::string(PYREL_SOURCE_DIR) + "/Assets/Resources"};
}

// Built on first use, so the environment is read then and not again until ResetRoots.
std::vector<std::string>& RootList() {
  static std::vector<std::string> roots = DefaultRoots();
  return roots;
}

template <class Extensions>
bool HasExtension(std::string_view name, const Extensions& extensions) {
  for (std::string_view ext : extensions) {
    // The name must be longer than the extension, so a bare ".json" does not count as having one.
    if (name.size() > ext.size() && name.substr(name.size() - ext.size()) == ext) return true;
  }
  return false;
}


// Resource paths can come from data files: only relative paths that stay under the root pass.
bool IsSafe(std::string_view path) {
  // NUL is refused because the C file calls would stop at it and open a shorter path than the one
  // checked.
  if (path.find('\0') != std::string_view::npos || (!path.empty() && path.front() == '/')) return false;
  std::size_t start = 0;
  // Checks each part between slashes: "a/../b" is refused, while "a..b" passes because no whole
  // part equals "..". The bound is <= so that a path ending in a slash still gets its empty last
  // part looked at; substr allows a start equal to the size.
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

bool CheckPath(const std::string& path) {
  if (IsSafe(path)) return true;
  // Only the part before a NUL goes into the line, which would otherwise be cut there anyway.
  Log::Warning("Resources: refused the path '" + std::string(path.c_str()) +
               "': a resource path is relative, without '..' or NUL");
  return false;
}

bool IsRegularFile(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The file that holds the resource, first root first, then extensions in order.
template <class Extensions>
std::optional<std::string> FindIn(const std::string& path, const Extensions& extensions) {
  const bool named = HasExtension(path, extensions);
  for (const std::string& root : RootList()) {
    const std::string base = root + "/" + path;
    // A path that already carries an extension is tried as it stands, then with each extension
    // added, so "a.json" can still find "a.json.txt". All of this happens in one root before the
    // next is tried: a .pyrel file in the first root beats a .json file in the second.
    if (named && IsRegularFile(base)) return base;
    for (std::string_view ext : extensions) {
      std::string candidate = base + std::string(ext);
      if (IsRegularFile(candidate)) return candidate;
    }
  }
  return std::nullopt;
}

std::optional<std::string> FindTextFile(const std::string& path) { return FindIn(path, kTextExtensions); }

// One read of the whole file into a string of its size: the tables are many small files, and
// a stream's buffering and locale set-up cost more than reading them.
std::optional<std::string> ReadFile(const std::string& file) {
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat info {};
  // The size from fstat is only a starting guess for the buffer; the two loops below cope with
  // short reads and with growth.
  bool ok = fd >= 0 && fstat(fd, &info) == 0;
  std::string text;
  if (ok) {
    text.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (ok && done < text.size()) {
      const ssize_t got = read(fd, text.data() + done, text.size() - done);
      if (got < 0 && errno == EINTR) continue;
      // End of file here means the file shrank after fstat. That counts as a failure, so a string
      // padded with zero bytes is never returned.
      ok = got > 0;
      if (ok) done += static_cast<std::size_t>(got);
    }
    // A file that grew since fstat is read to its end.
    char more[4096];
    // Zero bytes read is the normal way out. An empty file skips the first loop, ends here at once
    // and yields an empty string, not nullopt.
    for (ssize_t got = 0; ok && (got = read(fd, more, sizeof more)) != 0;) {
      if (got < 0 && errno == EINTR) continue;
      ok = got > 0;
      if (ok) text.append(more, static_cast<std::size_t>(got));
    }
  }
  if (fd >= 0) close(fd);
  if (!ok) {
    Log::Warning("Resources: cannot read '" + file + "'");
    return std::nullopt;
  }
  return text;
}

}  // namespace

std::optional<std::string> Resources::LoadText(const std::string& path) {
  if (!CheckPath(path)) return std::nullopt;
  const std::optional<std::string> file = FindTextFile(path);
  if (!file) return std::nullopt;
  return ReadFile(*file);
}

// Gathers the winning file for each path across all roots first and reads only the winners
// afterwards. The map's key order gives the result its order by path.
std::vector<std::pair<std::string, std::string>> Resources::LoadAllText(const std::string& folder) {
  std::vector<std::pair<std::string, std::string>> result;
  if (!CheckPath(folder)) return result;
  std::string prefix = folder;
  while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();

  // Resource path -> file; an earlier root, then an earlier extension, keeps a name.
  std::map<std::string, std::pair<std::size_t, std::string>> found;
  const std::vector<std::string>& roots = RootList();
  for (std::size_t r = 0; r < roots.size(); ++r) {
    std::error_code error;
    // With the error code, a root that lacks this folder yields an empty range and is skipped
    // instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(roots[r] + "/" + prefix, error)) {
      if (!entry.is_regular_file(error)) continue;
      const std::string name = entry.path().filename().string();
      for (std::size_t e = 0; e < kTextExtensions.size(); ++e) {
        const std::string_view ext = kTextExtensions[e];
        if (name.size() <= ext.size() || name.compare(name.size() - ext.size(), ext.size(), ext) != 0) continue;
        const std::string stem = name.substr(0, name.size() - ext.size());
        const std::string path = prefix.empty() ? stem : prefix + "/" + stem;
        // Root and extension folded into one number, lower winning. With six extensions, the last
        // one in root 0 ranks 5 and the first one in root 1 ranks 6, so an earlier root wins
        // whatever the extension.
        const std::size_t rank = r * kTextExtensions.size() + e;
        auto [it, inserted] = found.try_emplace(path, rank, entry.path().string());
        // Directory listing order is unspecified, so a better-ranked file may turn up after a
        // worse one and must replace it.
        if (!inserted && rank < it->second.first) it->second = {rank, entry.path().string()};
        break;
      }
    }
  }
  result.reserve(found.size());
  for (auto& [path, file] : found) {
    // A winner that cannot be read is left out with a warning; no lower-ranked file takes its
    // place.
    if (std::optional<std::string> text = ReadFile(file.second)) result.emplace_back(path, std::move(*text));
  }
  return result;
}

bool Resources::Exists(const std::string& path) { return CheckPath(path) && FindTextFile(path).has_value(); }

// Refers to the live list, so the contents change under a held reference when the roots are set or
// reset.
const std::vector<std::string>& Resources::Roots() { return RootList(); }

void Resources::SetRoots(std::vector<std::string> roots) { RootList() = std::move(roots); }

void Resources::ResetRoots() { RootList() = DefaultRoots(); }

std::optional<std::string> Resources::FindFile(const std::string& path,
                                              std::initializer_list<std::string_view> extensions) {
  if (!CheckPath(path)) return std::nullopt;
  return FindIn(path, extensions);
}

}  // namespace Engine
