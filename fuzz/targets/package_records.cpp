// The packages' small records, as the preferences store or a cloud copy hands them back. A text
// that is no record must fail as JSON (which Load keeps aside), never otherwise.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Framework/Package/Advertisement/AdvertisementProgress.h"
#include "Framework/Package/Analytic/AnalyticProgress.h"
#include "Framework/Package/Audio/AudioSetting.h"
#include "Framework/Package/CloudSave/CloudSaveProgress.h"
#include "Framework/Package/Error/ErrorProgress.h"
#include "Framework/Package/News/NewsCache.h"
#include "Framework/Package/Purchasing/PurchasingProgress.h"
#include "Framework/Package/Share/ShareProgress.h"
#include "Framework/Package/Time/TimeCache.h"

namespace {

template <class Record>
void ReadAndWriteBack(const std::string& text) {
  Record record;
  try {
    record.Deserialize(text);
  } catch (const nlohmann::json::exception&) {
    return;
  }
  // What was read writes out as a text that reads again.
  Record again;
  again.Deserialize(record.Serialize());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Engine::Log::SetConsoleEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  namespace F = Halvex::Framework;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 9) {
    case 0: ReadAndWriteBack<F::Error::ErrorProgress>(text); break;
    case 1: ReadAndWriteBack<F::Analytic::AnalyticProgress>(text); break;
    case 2: ReadAndWriteBack<F::Advertisement::AdvertisementProgress>(text); break;
    case 3: ReadAndWriteBack<F::Purchasing::PurchasingProgress>(text); break;
    case 4: ReadAndWriteBack<F::CloudSave::CloudSaveProgress>(text); break;
    case 5: ReadAndWriteBack<F::Share::ShareProgress>(text); break;
    case 6: ReadAndWriteBack<F::News::NewsCache>(text); break;
    case 7: ReadAndWriteBack<F::Audio::AudioSetting>(text); break;
    default: ReadAndWriteBack<F::Time::TimeCache>(text); break;
  }
  return 0;
}
