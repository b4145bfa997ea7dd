#include "Framework/Package/RemoteData/RemoteDataDefault.h"

#include <exception>

#include "Engine/Core/Log.h"
#include "Engine/Storage/JsonUtility.h"

namespace Halvex::Framework::RemoteData {

void RemoteDataDefault::Init(const RemoteDataItem& item) { Process(item, STATUS_KEY, status); }

template <class T>
void RemoteDataDefault::Process(const RemoteDataItem& item, const std::string& key, T& record) {
  const std::string value = item.GetValue(key);
  if (value.empty()) return;
  try {
    // Either every field the text names fits or nothing changes.
    Engine::JsonUtility::FromJsonOverwrite(value, record);
  } catch (const std::exception& error) {
    // Written in every build: the value comes from outside, and the defaults it leaves in
    // place decide whether the game opens.
    Engine::Log::Warning("Cannot Parse JSON Object for Config : " + key + " (" + error.what() +
                         "); the earlier values are kept.");
  }
}

}  // namespace Halvex::Framework::RemoteData
