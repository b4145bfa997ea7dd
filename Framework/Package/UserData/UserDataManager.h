#pragma once
// The application's one saved-progress document, held in memory by the application and stored as
// one JSON text in the preferences store (under "_UserData_" unless Init names another key).
// A save is on disk when Save returns. A stored text that cannot be read is moved aside under
// "<key>.unreadable-<UTC stamp>", reported once, and the document starts from its defaults.
#include <optional>
#include <string>
#include <string_view>

#include "Framework/Package/Core/BaseManager.h"
#include "Framework/Package/UserData/UserProgressData.h"

namespace Halvex::Framework::CloudSave { class CloudSaveData; }

namespace Halvex::Framework::UserData {

class UserDataManager : public Core::BaseManager<UserDataManager> {
 public:
  static constexpr std::string_view KEYWORD = "_UserData_";

  UserDataManager() = default;

  /// Init(data, KEYWORD).
  void Init(UserProgressData* data);
  /// Holds `Data` (the application keeps it alive while it is held) under `Keyword`, fills it
  /// from the store, and registers the package's debug tab.
  void Init(UserProgressData* Data, const std::string& Keyword);

  /// False, and nothing changed, when no document is held, nothing is stored or the stored
  /// text is empty or unreadable (then it is kept aside); true once the document was filled.
  bool Load();
  /// Lets go of `Data` when it is the held document (its owner is going away); later saves
  /// then report that no document is held instead of reading freed memory.
  void Release(const UserProgressData* Data);
  /// Writes the document's text under the key and flushes the store; with `alsoSaveToCloudSave`
  /// and cloud save initialised, also asks cloud save for an automatic upload. False when no
  /// document is held.
  bool Save(bool alsoSaveToCloudSave);

  /// Fills the held document from the snapshot's CloudData without storing it. False when the
  /// text is none or empty, when no document is held, or when the text cannot be read (then
  /// reported, and the document is unchanged).
  bool ApplyCloudData(const CloudSave::CloudSaveData& cloudData);

  /// Deletes every entry of the preferences store, every package's included, and flushes it.
  /// The document in memory is untouched.
  void ClearData();

 private:
  bool ApplyCloudText(const std::optional<std::string>& text);
  void KeepUnreadable(const std::string& stored, const std::string& reason);

  std::string keyword;
  UserProgressData* data = nullptr;
};

}  // namespace Halvex::Framework::UserData
