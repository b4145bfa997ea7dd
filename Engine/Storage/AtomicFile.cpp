/*
 * Replaces a file by writing the new content to a temporary sibling, syncing it, renaming it over
 * the target and syncing the folder. The data must reach the disk before the rename, or a crash
 * could leave the real name on incomplete content. Failures are thrown through Fail, and the
 * TempFile guard cleans up on the way out.
 */
#include "Engine/Storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace Engine {

namespace {

std::atomic<unsigned> g_tempCounter{0};

// Takes the error number as an argument because building the message could change errno.
[[noreturn]] void Fail(const std::string& what, const std::string& path, int error) {
  throw std::runtime_error("WriteFileAtomic: " + what + " '" + path + "': " + std::strerror(error));
}

// Closes the descriptor and removes the temporary file unless the rename went through.
struct TempFile {
  std::string path;
  int fd = -1;
  bool renamed = false;
  ~TempFile() {
    if (fd >= 0) close(fd);
    if (!renamed && !path.empty()) unlink(path.c_str());
  }
};

}  // namespace

void WriteFileAtomic(const std::string& path, std::string_view content) {
  const std::string::size_type slash = path.find_last_of('/');
  std::string folder = ".";
  if (slash != std::string::npos) folder = slash == 0 ? std::string("/") : path.substr(0, slash);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name.empty()) Fail("no file name in", path, EINVAL);

  // Created in the target's own folder, since rename cannot cross file systems.
  TempFile temp;
  // Hidden and unique within the folder so that a loader never mistakes it for the real file.
  for (;;) {
    temp.path = folder + "/." + name + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(g_tempCounter++);
    temp.fd = open(temp.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (temp.fd >= 0) break;
    const int error = errno;
    // A taken name, such as one left by a killed process with the same pid, only sends the loop on
    // to the next counter value.
    if (error != EEXIST) {
      temp.path.clear();  // nothing was created
      Fail("cannot create a temporary file for", path, error);
    }
  }

  const char* data = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    // A write may be partial: with 10 bytes left and 4 written, the next round sends the remaining
    // 6.
    const ssize_t written = write(temp.fd, data, left);
    if (written < 0) {
      const int error = errno;
      if (error == EINTR) continue;
      Fail("cannot write", path, error);
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  if (fsync(temp.fd) != 0) {
    const int error = errno;
    Fail("cannot flush", path, error);
  }
  // Taken out of the guard first, so that a failed close is not repeated on a number another
  // thread may have been given.
  const int fd = std::exchange(temp.fd, -1);
  if (close(fd) != 0) {
    const int error = errno;
    Fail("cannot close", path, error);
  }

  if (rename(temp.path.c_str(), path.c_str()) != 0) {
    const int error = errno;
    Fail("cannot replace", path, error);
  }
  // A failure after this point still throws, although the new content is already in place.
  temp.renamed = true;

  // The rename is durable only once the folder entry reaches the disk.
  const int folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0) {
    const int error = errno;
    Fail("cannot open the folder of", path, error);
  }
  const int syncResult = fsync(folderFd);
  const int syncError = errno;
  close(folderFd);
  if (syncResult != 0) Fail("cannot flush the folder of", path, syncError);
}

}  // namespace Engine
