#include "Framework/Package/News/NewsCache.h"

#include <filesystem>
#include <system_error>

#include "Engine/Core/Log.h"
#include "Engine/Storage/DataFolder.h"

namespace Halvex::Framework::News {

NewsCache::NewsCache() : CACHED_IMAGE_PATH(Engine::DataFolder::Path() + "/news/cache/img/") {}

void NewsCache::Init() {
  Core::BaseProgress::Init();
  std::error_code error;
  std::filesystem::create_directories(CACHED_IMAGE_PATH, error);
  // Without the folder pictures are downloaded again on every launch; news still works.
  if (error) Engine::Log::Error("The news picture cache folder cannot be created: " + error.message());
}

}  // namespace Halvex::Framework::News
