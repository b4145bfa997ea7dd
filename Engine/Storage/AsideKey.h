#pragma once
// Names under which a damaged stored value or file is kept aside: a prefix and the device's UTC
// time ("20260101T000000Z"), with "-2", "-3", ... when that name is taken, so that no kept copy
// ever replaces an earlier one.
#include <functional>
#include <string>

namespace Engine {

class AsideKey {
 public:
  /// The device's current UTC time as "20260101T000000Z".
  static std::string UtcStamp();
  /// The first of prefix + stamp, prefix + stamp + "-2", ... that `taken` refuses.
  static std::string Free(const std::string& prefix, const std::function<bool(const std::string&)>& taken);
  /// Free, among the keys of the preferences store.
  static std::string FreePrefsKey(const std::string& prefix);
};

}  // namespace Engine
