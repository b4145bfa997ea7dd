/*
 * Maps an account kind to its own permission and bound fields, so that callers work with a kind
 * instead of a field. The readers and setters go through AllowFlag and BoundFlag, which return a
 * pointer to the field. Each change is followed by Save, so the stored record follows the one in
 * memory.
 */
#include "Framework/Package/CloudSave/CloudSaveProgress.h"

#include "Engine/Core/Clock.h"

namespace Halvex::Framework::CloudSave {

namespace {

// One switch per flag family for the const and the mutable record; null outside the four kinds.
template <class P>
auto AllowFlag(P& progress, CloudSaveBind bind) -> decltype(&progress.allowOverwriteDevice) {
  switch (bind) {
    case CloudSaveBind::BindToDevice: return &progress.allowOverwriteDevice;
    case CloudSaveBind::BindToGooglePlay: return &progress.allowOverwriteGooglePlay;
    case CloudSaveBind::BindToFacebook: return &progress.allowOverwriteFacebook;
    case CloudSaveBind::BindToHalvex: return &progress.allowOverwriteHalvex;
  }
  return nullptr;
}

// P is deduced as the const record in the readers and as the plain one in the setters, so decltype
// gives const bool* or bool* to match.
template <class P>
auto BoundFlag(P& progress, CloudSaveBind bind) -> decltype(&progress.boundToDevice) {
  switch (bind) {
    case CloudSaveBind::BindToDevice: return &progress.boundToDevice;
    case CloudSaveBind::BindToGooglePlay: return &progress.boundToGooglePlay;
    case CloudSaveBind::BindToFacebook: return &progress.boundToFacebook;
    case CloudSaveBind::BindToHalvex: return &progress.boundToHalvex;
  }
  return nullptr;
}

}  // namespace

bool CloudSaveProgress::IsAllowOverwrite(CloudSaveBind bind) const {
  const bool* flag = AllowFlag(*this, bind);
  // An unknown kind reads as not allowed, so it cannot become a save target.
  return flag != nullptr && *flag;
}

bool CloudSaveProgress::IsDataBound(CloudSaveBind bind) const {
  const bool* flag = BoundFlag(*this, bind);
  return flag != nullptr && *flag;
}

void CloudSaveProgress::SetAllowOverwrite(CloudSaveBind bind, bool value) {
  if (bool* flag = AllowFlag(*this, bind)) *flag = value;
  Save();
}

void CloudSaveProgress::SetBoundStatus(CloudSaveBind bind, bool value) {
  if (bool* flag = BoundFlag(*this, bind)) *flag = value;
  Save();
}

void CloudSaveProgress::MarkLastSaved() {
  // The stamp comes before Save, otherwise the stored record would keep the previous time.
  lastSaveTime = Engine::DeviceClock::UtcNowMilliseconds();
  Save();
}

}  // namespace Halvex::Framework::CloudSave
