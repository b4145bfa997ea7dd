/*
 * Loads the installation's id from a small file in the data folder, or makes and stores one.
 * LoadOrCreate reads the file with ReadFile, checks it with ParseId, and moves unusable content
 * aside before writing a new id. If the folder, the read or the move fails, SessionOnlyId supplies
 * an id that is not stored.
 */
#include "Engine/Device/DeviceIdStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Device/SecureRandom.h"
#include "Engine/Storage/AtomicFile.h"
#include "Engine/Storage/DataFolder.h"

namespace Engine {

namespace {

constexpr std::size_t kMaxStoredSize = 4096;

// The file's content, or nothing with errno set; ENOENT means there is none.
std::optional<std::string> ReadFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string content;
  char buffer[512];
  for (;;) {
    // At most 4096 + 512 = 4608 bytes are held, since the size is checked after each read.
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      // close may change errno, and LoadOrCreate decides by it whether the file is missing or
      // unreadable.
      const int error = errno;
      close(fd);
      errno = error;
      return std::nullopt;
    }
    if (got == 0) break;
    content.append(buffer, static_cast<std::size_t>(got));
    if (content.size() > kMaxStoredSize) break;  // not an id; no need to read it all
  }
  close(fd);
  return content;
}

std::optional<std::string> ParseId(std::string content) {
  // Allows for the line break that LoadOrCreate writes and for one added by an editor. Leading
  // blanks are not removed and make the id invalid.
  while (!content.empty() && (content.back() == '\n' || content.back() == '\r' || content.back() == ' ')) {
    content.pop_back();
  }
  if (content.size() != DeviceIdStore::kDigits) return std::nullopt;
  for (char& c : content) {
    // Upper-case digits are accepted but returned in lower case, so both spellings give the same
    // id.
    if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return std::nullopt;
  }
  return content;
}

std::string SessionOnlyId(const std::string& reason) {
  Log::Error("Device id: " + reason + "; using an id for this run only");
  return SecureRandom::Hex(DeviceIdStore::kDigits / 2);
}

}  // namespace

std::string DeviceIdStore::LoadOrCreate() {
  std::string path;
  try {
    path = DataFolder::Path() + "/" + kFileName;
  } catch (const std::exception& e) {
    return SessionOnlyId(std::string("no data folder (") + e.what() + ")");
  }

  if (std::optional<std::string> content = ReadFile(path)) {
    if (std::optional<std::string> id = ParseId(*content)) return *id;
    const std::string aside = path + ".bad-" + std::to_string(DeviceClock::UtcNowMilliseconds());
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
      return SessionOnlyId("'" + path + "' holds no id and cannot be moved aside: " + std::strerror(errno));
    }
    Log::Warning("Device id: '" + path + "' held no id; kept it as '" + aside + "' and made a new id");
  } else if (errno != ENOENT) {
    // The file exists but could not be read and may hold a good id, so it is left untouched.
    return SessionOnlyId("cannot read '" + path + "': " + std::strerror(errno));
  }

  std::string id = SecureRandom::Hex(kDigits / 2);
  try {
    WriteFileAtomic(path, id + "\n");
  } catch (const std::exception& e) {
    // Not fatal: the new id is still returned, but the next run will not find it.
    Log::Error(std::string("Device id: cannot store it, using it for this run only: ") + e.what());
  }
  return id;
}

}  // namespace Engine
