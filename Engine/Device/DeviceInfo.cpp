/*
 * Describes the machine from Linux text files, with system calls as fallback. Read gathers the
 * operating system, model, processor and memory size; each source that is missing or unusable
 * gives way to the next, and the texts end at "Unknown". The Parse functions take the file content
 * as an argument and touch no files, so they work on any text. They share ForEachField, which
 * splits lines into trimmed keys and values.
 */
#include "Engine/Device/DeviceInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <limits>

namespace Engine {

namespace {

const char* const kUnknown = "Unknown";

std::string ReadSmallFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  // A missing or unreadable file gives the same empty text as an empty one, which the callers
  // treat as "try the next source".
  if (!in) return {};
  std::string text;
  // /proc and /sys files report a size of 0, so read until the end instead of by size.
  text.assign(std::istreambuf_iterator<char>(in), {});
  return text;
}

std::string_view Trim(std::string_view text) {
  // Device-tree strings end with NUL; firmware strings with a line break.
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  // Text made only of blanks ends here. NUL is not among the leading blanks, but a text of nothing
  // but NULs is emptied by the loop below.
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  text.remove_prefix(first);
  while (!text.empty() && (kSpace.find(text.back()) != std::string_view::npos || text.back() == '\0')) {
    text.remove_suffix(1);
  }
  return text;
}

// Calls `visit(key, value)` for every "key <sep> value" line, trimmed; stops when it returns true.
template <class Visit>
void ForEachField(std::string_view text, char separator, Visit visit) {
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Only the first separator splits the line, so a value may contain more of them. Lines without
    // one are skipped, and a last line without a line break is still visited. The views passed on
    // point into `text`, so visitors copy what they keep.
    const auto at = line.find(separator);
    if (at == std::string_view::npos) continue;
    if (visit(Trim(line.substr(0, at)), Trim(line.substr(at + 1)))) return;
  }
}

std::string Unquote(std::string_view value) {
  // Quotes go only as a matching pair; the size test keeps a lone quote from counting as both
  // ends.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A backslash is dropped and the character after it kept as it is, so \" gives a plain quote.
    // A backslash at the very end has nothing to escape and stays.
    if (value[i] == '\\' && i + 1 < value.size()) ++i;
    out += value[i];
  }
  return out;
}

std::string ModelName() {
  // Copied into a string at once, because Trim returns a view into the temporary file text, which
  // is gone after this statement.
  const std::string product(Trim(ReadSmallFile("/sys/class/dmi/id/product_name")));
  if (!product.empty()) {
    const std::string vendor(Trim(ReadSmallFile("/sys/class/dmi/id/sys_vendor")));
    // Avoids naming the vendor twice: with vendor "Acme", the product "Acme Board" stays as it is,
    // while "Board" becomes "Acme Board". The comparison is case-sensitive.
    if (vendor.empty() || product.rfind(vendor, 0) == 0) return product;
    return vendor + " " + product;
  }
  // Boards without firmware tables (most ARM machines) name themselves in the device tree.
  std::string model(Trim(ReadSmallFile("/proc/device-tree/model")));
  return model.empty() ? std::string(kUnknown) : model;
}

}  // namespace

std::optional<std::string> DeviceInfo::ParseProcessorType(std::string_view cpuinfo) {
  // x86 and recent ARM kernels say "model name"; older ARM "Processor" (the core) and
  // "Hardware" (the chip), MIPS "cpu model", PowerPC "cpu". The first preferred key wins.
  for (const std::string_view wanted : {"model name", "Processor", "Hardware", "cpu model", "cpu"}) {
    // The whole text is searched once per key, so the order of the keys decides and not the order
    // of the lines: "Processor" wins even when "Hardware" stands above it. With several cores the
    // first entry is taken.
    std::optional<std::string> found;
    ForEachField(cpuinfo, ':', [&](std::string_view key, std::string_view value) {
      if (key != wanted || value.empty()) return false;
      found = std::string(value);
      return true;
    });
    if (found) return found;
  }
  return std::nullopt;
}

std::optional<int> DeviceInfo::ParseMemoryMegabytes(std::string_view meminfo) {
  std::optional<int> megabytes;
  ForEachField(meminfo, ':', [&](std::string_view key, std::string_view value) {
    if (key != "MemTotal") return false;
    unsigned long long kilobytes = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), kilobytes);
    // from_chars stops after the digits, and the rest must be the unit. "16384256 kB" leaves " kB"
    // and gives 16384256 / 1024 = 16000. Any other unit, or no number, ends the search without a
    // result.
    if (error != std::errc{} || Trim(std::string_view(end, value.data() + value.size() - end)) != "kB") return true;
    const unsigned long long mb = kilobytes / 1024;
    // A size beyond int is reported as no result instead of being cut off.
    if (mb <= static_cast<unsigned long long>(std::numeric_limits<int>::max())) megabytes = static_cast<int>(mb);
    return true;
  });
  return megabytes;
}

std::optional<std::string> DeviceInfo::ParseOsReleaseName(std::string_view osRelease) {
  std::string pretty;
  std::string name;
  std::string version;
  ForEachField(osRelease, '=', [&](std::string_view key, std::string_view value) {
    if (key == "PRETTY_NAME") pretty = Unquote(value);
    if (key == "NAME") name = Unquote(value);
    if (key == "VERSION") version = Unquote(value);
    // Never stops early, since the three keys may come in any order; of a repeated key the last
    // one counts.
    return false;
  });
  // An empty PRETTY_NAME counts as missing. NAME=Foo with VERSION="1.2" then gives "Foo 1.2",
  // while a version without a name gives nothing.
  if (!pretty.empty()) return pretty;
  if (name.empty()) return std::nullopt;
  return version.empty() ? name : name + " " + version;
}

DeviceInfo DeviceInfo::Read() {
  DeviceInfo info;

  utsname system{};
  const bool haveUname = uname(&system) == 0;
  std::optional<std::string> distribution = ParseOsReleaseName(ReadSmallFile("/etc/os-release"));
  // Tried when the first file is missing and also when it yields no name.
  if (!distribution) distribution = ParseOsReleaseName(ReadSmallFile("/usr/lib/os-release"));
  std::string kernel = haveUname ? std::string(system.sysname) + " " + system.release : std::string();
  if (distribution && !kernel.empty()) {
    info.operatingSystem = *distribution + " / " + kernel;
  } else if (distribution) {
    info.operatingSystem = *distribution;
  } else {
    info.operatingSystem = kernel.empty() ? std::string(kUnknown) : kernel;
  }

  info.deviceModel = ModelName();

  std::optional<std::string> processor = ParseProcessorType(ReadSmallFile("/proc/cpuinfo"));
  // The last resort is only the architecture name, such as "x86_64".
  if (!processor && haveUname) processor = std::string(system.machine);
  info.processorType = processor ? *processor : std::string(kUnknown);

  if (auto megabytes = ParseMemoryMegabytes(ReadSmallFile("/proc/meminfo"))) {
    info.systemMemorySize = *megabytes;
  } else {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages > 0 && pageSize > 0) {
      // Widened before the multiplication so that the byte count fits even where long has 32 bits,
      // then capped at the largest int. If sysconf fails too, the field keeps its default.
      const long long mb = static_cast<long long>(pages) * pageSize / (1024 * 1024);
      info.systemMemorySize = static_cast<int>(std::min<long long>(mb, std::numeric_limits<int>::max()));
    }
  }
  return info;
}

}  // namespace Engine
