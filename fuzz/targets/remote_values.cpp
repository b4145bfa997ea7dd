// Remote-configuration values as the back end delivers them: key and value texts of any content,
// the game status among them. The gate then reads maintenance, update and version from them.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "Engine/Core/Log.h"
#include "Framework/Package/RemoteData/RemoteDataDefault.h"
#include "Framework/Package/RemoteData/RemoteDataItem.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Engine::Log::SetConsoleEnabled(false);
  return 0;
}

// The input is lines of "key=value"; a line without '=' is the value of the status key.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace R = Halvex::Framework::RemoteData;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::map<std::string, std::string> values;
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) {
      values[R::RemoteDataDefault::STATUS_KEY] = line;
    } else {
      values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    start = end + 1;
  }
  R::RemoteDataDefault defaults;
  defaults.Init(R::RemoteDataItem(values));
  (void)defaults.status.ShouldUpdateGame();
  (void)defaults.status.IsNewVersionAvailale();
  return 0;
}
