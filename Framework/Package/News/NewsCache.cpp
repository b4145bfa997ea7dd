/*
 * Keeps news pictures as files in one folder, each named by escaping the picture's path. Saving,
 * loading, the existence test and the cleanup get their file from GetCachedImagePath, so its
 * naming must stay stable or earlier files are no longer found. An empty result from it means the
 * path cannot be cached, and callers check for that before touching the disk. Init creates the
 * folder that SaveImage writes into.
 */
#include "Framework/Package/News/NewsCache.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string_view>
#include <system_error>

#include "Engine/Core/Log.h"
#include "Engine/Storage/AtomicFile.h"
#include "Engine/Storage/DataFolder.h"
#include "Framework/Package/News/NewsData.h"
#include "Framework/Package/News/NewsFilter.h"

namespace Halvex::Framework::News {

namespace {

// Room for the ".png" ending within the usual 255-byte limit of a file name.
constexpr std::size_t kMaxEscapedName = 250;

// Letters, digits, '-', '_' and non-leading dots stay; any other byte becomes '%' and two hex
// digits. For "a/b.png" the slash is 0x2F, giving "a%2Fb.png". '%' itself becomes "%25", so an
// escaped name cannot collide with a literal one.
std::string EscapedName(const std::string& imagePath) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string name;
  for (const char c : imagePath) {
    // Unsigned, because a negative char would give a wrong index into kHex for bytes from 0x80 up.
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                       byte == '-' || byte == '_' || byte == '.';
    // A leading dot would make a hidden file, or the folder's own "." and "..".
    if (plain && !(byte == '.' && name.empty())) {
      name += c;
    } else {
      name += '%';
      name += kHex[byte >> 4];
      name += kHex[byte & 0x0F];
    }
  }
  return name;
}

}  // namespace

NewsCache::NewsCache() : CACHED_IMAGE_PATH(Engine::DataFolder::Path() + "/news/cache/img/") {}

void NewsCache::Init() {
  // The record is loaded first; the folder step below does not depend on its contents.
  Core::BaseProgress::Init();
  std::error_code error;
  std::filesystem::create_directories(CACHED_IMAGE_PATH, error);
  // Without the folder pictures are downloaded again on every launch; news still works.
  if (error) Engine::Log::Error("The news picture cache folder cannot be created: " + error.message());
}

std::string NewsCache::GetCachedImagePath(const std::string& imagePath) const {
  const std::string name = EscapedName(imagePath);
  // The limit applies to the escaped name, where one byte can take three characters: 84 slashes
  // make 252 and are refused.
  if (name.empty() || name.size() > kMaxEscapedName) return "";
  return CACHED_IMAGE_PATH + name + ".png";
}

bool NewsCache::IsImageExist(const std::string& imagePath) const {
  const std::string file = GetCachedImagePath(imagePath);
  std::error_code error;
  return !file.empty() && std::filesystem::is_regular_file(file, error);
}

std::vector<std::string> NewsCache::GetImageName() const {
  std::vector<std::string> names;
  std::error_code error;
  // The error_code overloads keep a missing or unreadable folder from throwing; the loop ends and
  // the names found so far are returned.
  for (std::filesystem::directory_iterator it(CACHED_IMAGE_PATH, error), end; !error && it != end; it.increment(error)) {
    if (it->path().extension() == ".png") names.push_back(it->path().filename().string());
  }
  return names;
}

std::optional<std::vector<std::uint8_t>> NewsCache::LoadImage(const std::string& imagePath) const {
  const std::string file = GetCachedImagePath(imagePath);
  if (file.empty()) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Reaching the end of the file does not set bad(), only a real read error does. An empty file
  // therefore gives an empty vector, not nullopt.
  if (in.bad()) return std::nullopt;
  return bytes;
}

bool NewsCache::SaveImage(const std::string& imagePath, const std::vector<std::uint8_t>& bytes) const {
  const std::string file = GetCachedImagePath(imagePath);
  // A path with no usable file name fails at once, without tries or a log line.
  if (file.empty()) return false;
  std::string lastError;
  for (int attempt = 0; attempt < MAX_WRITE_ATTEMPTS; ++attempt) {
    try {
      Engine::WriteFileAtomic(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
      return true;
    } catch (const std::exception& error) {
      lastError = error.what();
    }
  }
  Engine::Log::Error("A news picture could not be cached after " + std::to_string(MAX_WRITE_ATTEMPTS) +
                     " tries: " + lastError);
  return false;
}

// Collects candidates from two sides, the inactive items and the files on disk, then takes out
// whatever an active item needs. An item whose start is still ahead counts as inactive too.
void NewsCache::ClearUnusedImage(const NewsData& news) const {
  const NewsFilter filter;
  std::set<std::string> kept;
  std::vector<std::string> targets;
  for (const NewsItemData& item : news.items) {
    const std::string file = GetCachedImagePath(item.imagePath);
    if (file.empty()) continue;
    if (filter.IsNewsActive(item)) {
      kept.insert(std::filesystem::path(file).filename().string());
    } else {
      targets.push_back(file);
    }
  }
  for (const std::string& name : GetImageName()) targets.push_back(CACHED_IMAGE_PATH + name);
  // A picture an active item names stays, whoever else names it too.
  std::erase_if(targets, [&](const std::string& file) {
    // Without this step the folder listing above would delete the active pictures as well, since
    // it names every ".png" file.
    return kept.count(std::filesystem::path(file).filename().string()) != 0;
  });
  // A cached picture of an inactive item is listed twice, once by the item and once by the folder;
  // unique drops only neighbours, hence the sort.
  std::sort(targets.begin(), targets.end());
  targets.erase(std::unique(targets.begin(), targets.end()), targets.end());
  Clear(targets);
}

void NewsCache::Clear(const std::vector<std::string>& targetPath) const {
  for (const std::string& file : targetPath) {
    std::error_code error;
    // Removing a file that does not exist sets no error, so inactive items that were never
    // downloaded pass silently.
    std::filesystem::remove(file, error);
    if (error) Engine::Log::Warning("A cached news picture could not be deleted: " + error.message());
  }
}

}  // namespace Halvex::Framework::News
